// The confetti of the end-of-task overlays: particle systems that are frozen on every entry, until `play`.
#pragma once

#include "Engine/Scene/Layer.h"
#include "Toolkit/Base/LayoutBacked.h"

class CelebrateParticlesLayer : public kb::LayoutBacked<CelebrateParticlesLayer, engine::Layer> {
public:
    static constexpr char kLayout[] = "Ccs/Extension/UICommon/CelebrateParticlesLayer/CelebrateParticlesLayer.csb";

    void play() { forParticles(&Node::scheduleUpdate); }
    void stop() { forParticles(&Node::unscheduleUpdate); }

private:
    void onEnter() override { stop(); }
    void forParticles(void (Node::*change)());
};

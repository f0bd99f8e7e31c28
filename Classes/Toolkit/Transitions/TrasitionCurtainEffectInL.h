// A change of scene behind a curtain, which closes over the old scene and opens on the new one.
#pragma once

#include "Engine/Scene/Transition.h"

namespace engine {
class Skeleton;
}

class TrasitionCurtainEffectInL : public engine::Transition {
public:
    /// The duration is not used: the transition lasts as long as the curtain's animations. Null for a null scene.
    static engine::Ref<TrasitionCurtainEffectInL> create(float duration, engine::Ref<engine::Scene> scene);

    using Transition::Transition;
    bool init() override;

private:
    void onEnter() override;
    void showIncoming(bool show);
    void onCurtainStopped(int track);
    void showOutAnimation();

    engine::Skeleton* curtain_ = nullptr;
};

// Four broken wires to join.
#pragma once

#include "GamePlay/Wires/WireScene.h"

class LinkWireScene : public kb::LayoutBacked<LinkWireScene, WireScene>, public Delegating<LinkWireSceneDelegate> {
public:
    static constexpr char kLayout[] = "Ccs/GamePlay/LinkWireScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

private:
    void setUp() override { setUpWires(4); }
    void dragBegan(int line) override { shakeAnimation(line); }
    /// Whichever end is held, the first one shakes.
    void shakeAnimation(int line);
    void dragEnded(int line) override;
    void lineJoined() override;
};

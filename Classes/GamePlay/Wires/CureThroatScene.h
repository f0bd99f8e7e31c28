// The two strings of a voice: each is joined, then plucked with its button.
#pragma once

#include "GamePlay/Wires/WireScene.h"

// Adds plucking to the joining of `WireScene`; the button's tag is the number of its line.
class CureThroatScene : public kb::LayoutBacked<CureThroatScene, WireScene>,
                        public Delegating<CureThroatSceneDelegate> {
public:
    static constexpr char kLayout[] = "Ccs/GamePlay/CureThroatScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

    CureThroatScene() { answerClicks({{"rotateButton", &CureThroatScene::pluck}}); }

private:
    static constexpr int kStringCount = 2;

    void setUp() override { setUpWires(kStringCount); }
    void pluck(engine::Widget* button);
    void pluckEnded();
    void showMoveGuide() override;

    std::set<int> plucked_;
    // Falls when a swing ends, whereas `plucked_` grows at the press, so the scene does not leave
    // while the last string is still swinging.
    int stringsLeft_ = kStringCount;
};

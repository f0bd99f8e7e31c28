// Four things stuck in a nose fly into the sucker when it has rested on them.
#pragma once

#include "GamePlay/Clearing/HoldToClear.h"
#include "GamePlay/MiniScene.h"
#include "Toolkit/Tools/DragToRectTool.h"

class NoseSuckerScene : public kb::LayoutBacked<NoseSuckerScene, MiniScene>,
                        public Delegating<NoseSuckerSceneDelegate>,
                        public DragToRectToolDelegate {
public:
    static constexpr char kLayout[] = "Ccs/GamePlay/NoseSuckerScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

private:
    static constexpr float kSuckSeconds = 1.5f;

    void setUp() override;
    void initScars();
    void initTool();

    void pickTool(int) override;
    void toolMove(int) override;
    void toolMatch(int) override {}
    void resetTool(int, float) override;

    void pump();
    void suckUpdate(float seconds);
    void checkComplete();

    HoldToClear items_{kSuckSeconds, HoldToClear::Ends::AtZero};
    engine::Sprite* sucker_ = nullptr;
    /// An item is on its way into the sucker.
    bool swallowing_ = false;
};

// Three laughing viruses roam the old man's mouth, and go at a tap. No finger shows them: they are there to be seen.
// The scene also answers a drag tool on its gun, but makes none.
#pragma once

#include "GamePlay/MiniScene.h"
#include "Toolkit/Tools/DragToRectTool.h"

class MouthLaserScene : public kb::LayoutBacked<MouthLaserScene, MiniScene>,
                        public Delegating<MouthLaserSceneDelegate>,
                        public DragToRectToolDelegate {
public:
    static constexpr char kLayout[] = "Ccs/GamePlay/MouthLaserScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

private:
    void showAds() override;
    void setUp() override;
    void initScars();
    void kill(Node* virus);
    static void nodeDieAnimate(Node* virus);
    void checkComplete();

    void pickTool(int) override;
    void toolMove(int) override;
    void toolMatch(int) override {}
    void resetTool(int, float) override;

    std::vector<Node*> viruses_;
    bool completed_ = false;
};

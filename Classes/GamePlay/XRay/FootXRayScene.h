// The x-ray of the woman's foot: four bones go from the tray to their places.
#pragma once

#include "GamePlay/MiniScene.h"
#include "Toolkit/Tools/DragToRectTool.h"

class FootXRayScene : public kb::LayoutBacked<FootXRayScene, MiniScene>,
                      public Delegating<FootXRaySceneDelegate>,
                      public DragToRectToolDelegate {
public:
    static constexpr char kLayout[] = "Ccs/GamePlay/FootXRayScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

private:
    static constexpr int kBoneCount = 4;

    void showAds() override;
    void setUp() override;
    void initTools();

    void pickTool(int) override;
    void resetTool(int, float) override;
    void toolMatch(int no) override;
    void setBone(int no);
    void showMoveGuide() override;

    /// A tool is locked once its bone has found its place.
    std::vector<DragToRectTool*> tools_;
    int bonesLeft_ = kBoneCount;
};

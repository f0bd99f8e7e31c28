// Wound care under the x-ray: first the glue, then the plaster.
#pragma once

#include "GamePlay/MiniScene.h"
#include "Toolkit/Tools/DragToRectTool.h"

// Both tools aim at the same wound, and the scene itself receives their picks, releases and
// matches.
class XRayScene : public kb::LayoutBacked<XRayScene, MiniScene>,
                  public Delegating<XRaySceneDelegate>,
                  public DragToRectToolDelegate {
public:
    static constexpr char kLayout[] = "Ccs/GamePlay/XRayScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

private:
    void setUp() override;
    void initToolColor();
    void initTools();
    void unlockNextTool();

    void pickTool(int) override;
    void resetTool(int, float) override;
    void toolMatch(int no) override;
    // Unlocks the plaster at its end, so the order of treatment hangs on this action running to
    // completion.
    void spreadGlue(DragToRectTool* glue);
    void stickPlaster(Node* plaster);
    void showMoveGuide() override;

    std::vector<DragToRectTool*> tools_;
    // How many tools have been enabled, from 0 to 2; the one enabled last is at `unlocked_ - 1`.
    int unlocked_ = 0;
};

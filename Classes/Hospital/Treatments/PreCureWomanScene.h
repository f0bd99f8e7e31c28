// The woman's sprained foot: her shoe comes off, the swelling is cooled, the bones are set and the cut is closed.
#pragma once

#include "GamePlay/MiniSceneDelegates.h"
#include "Hospital/Treatments/TreatmentScene.h"

class PreCureWomanScene : public kb::LayoutBacked<PreCureWomanScene, TreatmentScene>, public FootXRaySceneDelegate {
public:
    static constexpr char kLayout[] = "Ccs/WorkPlace/CureWomanScene/PreCureWomanScene.csb";
    static engine::Ref<engine::Scene> scene() { return sceneFor(kWomanPatient, kLayout); }

    PreCureWomanScene() { answerClicks({{"XRayButton", &PreCureWomanScene::openXRay}}); }

    void FootXRayComplete() override { xRayCompleted_ = true; }
    void FootXRaySkip() override {}

private:
    Plan plan() const override;
    void prepare() override;
    void showMoveGuide() override;

    void initShoe();
    void getTouchDir(KBTouchDirectionTool::TouchDirection direction, KBTouchDirectionTool* tool);
    void openStrap(KBTouchDirectionTool& strap);
    void takeShoeOff();
    /// The first strap that is still shut, or null.
    Node* shutStrap() const;

    void initTools();
    void cool();
    void wipe(TrayTool& tissue);

    void initCure();
    void scan(TrayTool& scanner);
    void fadeIncisionLine(int opacity);
    void cut(TrayTool& scalpel);
    void clampAndLookInside(TrayTool& tweezers);
    void openXRay();
    void backFromXRay(TrayTool& tweezers);

    void initEnd();
    void bandage(TrayTool& roll);

    std::vector<KBTouchDirectionTool*> straps_;
    bool shoeOn_ = true;
    bool xRayCompleted_ = false;
};

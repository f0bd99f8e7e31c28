// The old woman's day at the beach: splinters and sand come off her sole, and its wounds are dressed.
#pragma once

#include "GamePlay/MiniSceneDelegates.h"
#include "Hospital/Treatments/TreatmentScene.h"
#include "Hospital/Treatments/Tweezers.h"
#include "Toolkit/Base/SoundManager.h"

// The mini-scene reports through the two delegate calls, which only set flags. backFromMedicine
// reads the skip once the scene runs again, and pickDropper reads the success when the dropper is
// next picked.
class PreCureOldWomanScene : public kb::LayoutBacked<PreCureOldWomanScene, TreatmentScene>,
                             public MakeMedicineSceneDelegate {
public:
    static constexpr char kLayout[] = "Ccs/WorkPlace/CureOldWomanScene/PreCureOldWomanScene.csb";
    static engine::Ref<engine::Scene> scene() { return sceneFor(kOldWomanPatient, kLayout); }

    void makeMedicineComplete() override { medicineMade_ = true; }
    void makeMedicineSkip() override { medicineSkipped_ = true; }

private:
    Plan plan() const override;
    void begin() override { initTools(); }
    void showMoveGuide() override;

    void initTools();
    void afterSplinters();
    void setWaterRunning(bool running);
    void rinse(TrayTool& shower);
    void afterRinsing();

    void initCure();
    void pickDropper(TrayTool& dropper);
    void backFromMedicine(TrayTool& dropper);
    void dose(TrayTool& dropper);
    void drip(TrayTool& dropper);
    void afterDosing(TrayTool& dropper);
    void stick(TrayTool& plaster);

    void startWinding(TrayTool& bandage);
    void getTouchDir(KBTouchDirectionTool::TouchDirection direction, KBTouchDirectionTool* tool);
    void wind();
    // The swipes made so far decide the side: 0 and 2 ask for the right, 1 and 3 for the left. As
    // wind raises the count, the answer flips in the middle of that call.
    bool windsToTheRight() const { return swipes_ % 2 == 0; }

    Tweezers tweezers_;
    Spots sand_;
    int sandLeft_ = 0;
    kb::LoopingSound waterSound_;
    // Crossed off by dose, while unplastered_ covers the same wounds and is crossed off by stick.
    Spots undosed_;
    Spots unplastered_;
    /// Set while it is being wound round the foot.
    TrayTool* bandage_ = nullptr;
    // Accepted swipes only; also the tag of the last winding shown.
    int swipes_ = 0;
    bool medicineMade_ = false;
    bool medicineSkipped_ = false;
};

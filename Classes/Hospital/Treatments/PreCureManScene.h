// The man's smelly foot: the flies are sprayed, the sock is pulled off, and five tools put the sole right.
#pragma once

#include "GamePlay/MiniSceneDelegates.h"
#include "Hospital/Scars/Spots.h"
#include "Hospital/Treatments/TreatmentScene.h"
#include "Toolkit/Base/SoundManager.h"

// Holds the progress of the three stages. The lists of spots belong to one stage each and shrink
// as it goes on, while the flags carry news from the mini-scenes.
class PreCureManScene : public kb::LayoutBacked<PreCureManScene, TreatmentScene>,
                        public MakeMedicineSceneDelegate,
                        public NoseLaserSceneDelegate {
public:
    static constexpr char kLayout[] = "Ccs/WorkPlace/CureManScene/PreCureManScene.csb";
    static engine::Ref<engine::Scene> scene() { return sceneFor(kManPatient, kLayout); }

    // These three calls just take a note. What follows from it happens in this scene:
    // `backFromMedicine` reads the two flags of the medicine, and the laser's row is given the
    // third.
    void makeMedicineComplete() override { medicineMade_ = true; }
    void makeMedicineSkip() override { medicineSkipped_ = true; }
    void NoseLaserComplete() override { noseCleared_ = true; }

private:
    Plan plan() const override;
    void prepare() override;
    void begin() override { initPesticide(); }
    void showMoveGuide() override;
    void showSockGuide();

    void initPesticide();
    void spray(TrayTool& pesticide);
    void afterSpraying(TrayTool& pesticide);

    void initSock();
    void getTouchDir(KBTouchDirectionTool::TouchDirection direction, KBTouchDirectionTool* tool);

    void initCure();
    void initScars();
    void letSmellRise();
    void file(TrayTool& file);
    void clearNose();
    void drain(TrayTool& injector);
    void afterDraining(TrayTool& injector);
    void pickBrush(TrayTool& brush);
    void backFromMedicine(TrayTool& brush);
    void paint(TrayTool& brush);

    // Filled when the pesticide is set up; the other two lists are filled in `initCure`, once the
    // sock is off.
    Spots flies_;
    Spots hardSkin_;
    Spots pusSpots_;
    kb::LoopingSound buzz_;
    // True from `initSock` to the last swipe. It decides which guide is shown and whether swipes
    // count.
    bool pullingSock_ = false;
    int sockSwipes_ = 0;
    bool medicineMade_ = false;
    bool medicineSkipped_ = false;
    bool noseCleared_ = false;
};

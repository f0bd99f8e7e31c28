// The old man, who has met a cactus: the needles come out, and his sore mouth and the rash on his foot are treated.
#pragma once

#include "GamePlay/MiniSceneDelegates.h"
#include "Hospital/Scars/RedPointsScarNode.h"
#include "Hospital/Treatments/TreatmentScene.h"
#include "Hospital/Treatments/Tweezers.h"

// TreatmentScene drives it through plan, begin and showMoveGuide, while results come back through
// finish and MouthLaserComplete, which are public for the callers outside.
class PreCureOldManScene : public kb::LayoutBacked<PreCureOldManScene, TreatmentScene>,
                           public ScarDelegate,
                           public MouthLaserSceneDelegate {
public:
    static constexpr char kLayout[] = "Ccs/WorkPlace/CureOldManScene/PreCureOldManScene.csb";
    static engine::Ref<engine::Scene> scene() { return sceneFor(kOldManPatient, kLayout); }

    void finish(int no) override;
    // Only notes the result: nothing is unlocked or moved by the call itself.
    void MouthLaserComplete() override { mouthCleared_ = true; }

private:
    Plan plan() const override;
    void begin() override { initTools(); }
    void showMoveGuide() override;

    void initTools();
    void afterNeedles();
    void wipe(TrayTool& tissue);

    void initCure();
    void clearMouth();
    void salve(TrayTool& ointment);
    void hearRubbing();
    // Can be asked before the red points exist, since the null pointer is tested first and gives
    // false.
    bool isRubbing() const { return redPoints_ && redPoints_->getState() == RedPointsScarNode::kGreen; }
    Node* nextPoint() const;
    void vaccinate(TrayTool& vaccine);
    void stick(TrayTool& plaster);

    Tweezers tweezers_;
    RedPointsScarNode* redPoints_ = nullptr;
    bool mouthCleared_ = false;
};

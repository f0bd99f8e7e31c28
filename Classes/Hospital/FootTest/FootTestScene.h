// The test that follows each treatment: the healed foot is tickled until the patient has laughed enough, then gets a
// sock. The patient is the one of `GameDataService::patientIndex`.
#pragma once

#include "Common/Scenes/ActivityScene.h"
#include "Engine/Graphics/ProgressTimer.h"
#include "Hospital/Patients/BasePatientNode.h"
#include "Toolkit/Toolkit.h"
#include "Toolkit/Tools/DragToRectTool.h"

class FootTestScene : public kb::LayoutBacked<FootTestScene, ActivityScene>, public DragToRectToolDelegate {
public:
    static constexpr char kLayout[] = "Ccs/WorkPlace/FootTestScene/FootTestScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

private:
    enum class Phase { Tools, Socks };
    /// What the foot feels.
    enum class ToolState { Tickling, Hurting, Idle };
    /// Longer than any voice takes to repeat.
    static constexpr float kLongAgo = 1000;

    ActivityInfo activityInfo() const override;
    void onFirstEntry() override;
    void onReturn() override { patientNode->resetEyes(); }
    void seatPatient();
    void addProgressBar();

    void initTools();
    void initSocks();
    void offer(const std::string& tray, const std::string& kind, int count);

    void toolMove(int no) override;
    void toolMatch(int no) override;
    void resetTool(int no, float duration) override;

    void touchFoot(ToolState feeling);
    void updateProgress(float seconds);
    void endToolPhase();
    void playFootSound(float seconds);
    void stopFootSound();

    void putOnSock(int no);
    void endTest();
    void playParticle(Node* node);

    void advanceDay() override;
    void backCallback() override;
    void retryCallback() override;

    Phase testPhase = Phase::Tools;
    ToolState toolState = ToolState::Idle;
    /// The tool in hand has had its reaction; there is one to a drag.
    bool toolTouching = false;
    /// In percent.
    float testProgress = 0;
    engine::audio::EffectId footSoundId = 0;
    float footSoundElapsed = kLongAgo;

    /// By the name of their sprites.
    std::map<std::string, DragToRectTool*> toolMap;
    BasePatientNode* patientNode = nullptr;
    engine::ProgressTimer* progressBar = nullptr;
};

// The face spa. Mum and the girl get one treatment (FemaleTools.cpp), Dad and the boy another (MaleTools.cpp).
#pragma once

#include "Game/Scenes/Level/CareLevel.h"

namespace kb {

// Turns each match of a tool with the guest into one stage of a treatment. The status names the
// stage, the Process methods choose its handler, and the handler starts the pictures and fades.
// Where the level has to wait, it uses work() or workWith(), whose callback moves the status on
// and names the next tool. Stages with several targets let treatsNew() turn away repeats and
// compare doneCount() with a constant. Both treatments end in showNextButton().
class FaceSpaScene : public LayoutBacked<FaceSpaScene, CareLevel> {
public:
    static constexpr char kLayout[] = "Ccs/FaceSpaScene.csb";
    static engine::Ref<engine::Scene> scene() { return loadScene(kLayout); }

    // The women's steps are 1 to 13 and the men's 14 to 21. The order played is not quite the
    // numeric one: kCleansing goes back to kRinsing before the towel's turn.
    enum eFaceSpaStatus {
        kWrapping = 1,
        kRinsing,
        kCleansing,
        kDrying,
        kSteaming,
        kDabbing,
        kClearingNose,
        kLighting,
        kSoothing,
        kCreaming,
        kMasking,
        kUnmasking,
        kCooling,

        kTrimming,
        kLathering,
        kShaving,
        kSoaping,
        kMaleRinsing,
        kMaleDrying,
        kSheetMasking,
        kMoisturizing,
    };

    // Each id is 100 plus the step the tool serves: kSponge is 112 and kUnmasking 12, kAloe is 121
    // and kMoisturizing 21. A name inserted in one enum shifts all later values there, so the
    // other needs its counterpart in the same place.
    enum Tool {
        kTurban = 101,
        kShower,
        kCleanser,
        kTowel,
        kSteamer,
        kSpotStick,
        kNoseStrip,
        kLightPen,
        kGreenOil,
        kCream,
        kMaskBrush,
        kSponge,
        kCucumber,

        kTrimmer,
        kShavingFoam,
        kRazor,
        kSoap,
        kMaleShower,
        kMaleTowel,
        kSheetMask,
        kAloe,
    };

private:
    const LevelPlan& plan() const override;
    LevelEnding ending() const override;
    void resetData();
    void initUIElements() override;
    void testReset();
    void onPick(const LevelTool& tool) override;
    void onMatch(const LevelTool& tool, Node& target) override;
    void onRelease(const LevelTool& tool) override;

    /// What the guest's face does while a tool works.
    enum class Look { Unmoved, EyesShut, Amazed };
    /// Keeps the level busy for a time, during which matches are ignored.
    void work(float seconds, Look look, std::function<void()> then);
    /// The same, with a node of the level standing in for the tool.
    void workWith(const LevelTool& tool, const char* standIn, float seconds, Look look, std::function<void()> then);
    /// A call of `advance`, for later.
    std::function<void()> advancing(const LevelTool& done, eFaceSpaStatus step, Tool next);

    // Serves kRinsing as well as kMaleRinsing, so a change here touches both treatments.
    void rinse(const LevelTool& shower);
    void playWaterCallBack(const LevelTool& shower);

    void ProcessFemaleTools(const LevelTool& tool, Node& target);
    void wrapHair(const LevelTool& turban);
    void cleanse(const LevelTool& cleanser, Node& spot);
    void playXMNCallBack(const LevelTool& cleanser);
    void steam(const LevelTool& steamer);
    void playXLQCallBack(const LevelTool& steamer);
    void dab(const LevelTool& stick, Node& spot);
    void clearNose(const LevelTool& strip);
    void playHelpNodeCallBack(const LevelTool& strip);
    void shineLight(const LevelTool& pen, Node& spot);
    void playLightNodeCallBack(const LevelTool& pen);
    void soothe(const LevelTool& oil, Node& spot);
    void playUseGreenOilCallBack(const LevelTool& oil);
    void cream(const LevelTool& tube, Node& spot);
    void paintMask(const LevelTool& brush, Node& patch);
    void wipeMask(const LevelTool& sponge, Node& patch);
    void cool(const LevelTool& cucumber, Node& slice);
    void playUseMSCallBack();

    void ProcessMaleTools(const LevelTool& tool, Node& target);
    void trim(const LevelTool& trimmer, Node& beard);
    // `stretch` is an index into the tables of shares and must be 0, 1 or 2.
    void placeTrimmer(const Node& beard, int stretch);
    // `passes` is the number of passes finished so far, counted from 1.
    void playCutHZCallBack(const Node& beard, int passes);
    void lather(const LevelTool& foam);
    void playShowPMCallBack(const LevelTool& foam);
    void shave(const LevelTool& razor);
    void playHidePMCallBack(const LevelTool& razor);
    void soap(const LevelTool& bar);
    void playShowBubbleCallBack(const LevelTool& bar);
    void laySheetMask(const LevelTool& mask);
    void playTakeOutMMCallBack(const LevelTool& mask);
    void moisturize(const LevelTool& aloe, Node& cheek);
    void playShowCreamCallBack();

    // `seconds` is the length of one pass. Soothing asks for 1.5 and moisturizing for 2, to suit
    // their own fades.
    static constexpr Frames aloeFrames(float seconds) { return {"Images/qd/tool/qd_tool_lh_", 1, 3, seconds}; }

    /// The women are rinsed twice: before the cleanser and after it.
    bool isCleansed_ = false;
    bool isBusy_ = false;
};

}  // namespace kb

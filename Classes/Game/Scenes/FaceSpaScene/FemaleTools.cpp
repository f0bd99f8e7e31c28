// The face spa of Mum and the girl.
#include "Game/Scenes/FaceSpaScene/FaceSpaScene.h"

using namespace engine;

namespace kb {
namespace {

// The nodes that stand in for a tool while it works.
constexpr char kSteamerNode[] = "StaticNode_2";
constexpr char kNoseNode[] = "StaticNode_3";
constexpr char kLightNode[] = "StaticNode_4";
constexpr char kGreenOilNode[] = "StaticNode_5";

// A step ends when doneCount() reaches its number, so the layout needs at least that many matching
// nodes, or the step cannot end.
constexpr int kSpotCount = 3;
constexpr int kPatchCount = 5;
constexpr int kSliceCount = 2;
/// What one stroke adds to the mask's opacity, or takes from it.
constexpr int kStroke = 2;
constexpr Vec2 kStickTip(0.47f, 0.92f);

// The last value is the length of one pass in seconds. Handlers reuse it as their working time, so
// a change here also moves the start of the next step.
constexpr Frames kCleanserFrames{"Images/zb/tool/zb_tool_xmn_", 1, 2, 1};
constexpr Frames kSteamFrames{"Images/zb/tool/zb_tool_wq", 1, 2, 0.5f};
constexpr Frames kStripFrames{"Images/qd/tool/qd_tool_bt_", 1, 3, 1.5f};
constexpr Frames kLightFrames{"Images/qd/tool/qd_tool_jg_", 2, 3, 1};
constexpr Frames kSliceFrames{"Images/qd/tool/qd_tool_ms_", 1, 3, 1.5f};

}  // namespace

// The step decides what happens, and the tool is merely handed on. A status of the men's treatment
// matches no case and does nothing.
void FaceSpaScene::ProcessFemaleTools(const LevelTool& tool, Node& target) {
    switch (status()) {
        case kWrapping:
            return wrapHair(tool);
        case kRinsing:
            return rinse(tool);
        case kCleansing:
            return cleanse(tool, target);
        case kDrying:
            // The fade and the work both take 2 seconds, so the steamer's turn comes just as the
            // drops are gone. steam() brings the same node back for its dew.
            fadeAway(part("SpriteSZ"), 2);
            return work(2, Look::EyesShut, advancing(tool, kSteaming, kSteamer));
        case kSteaming:
            return steam(tool);
        case kDabbing:
            return dab(tool, target);
        case kClearingNose:
            return clearNose(tool);
        case kLighting:
            return shineLight(tool, target);
        case kSoothing:
            return soothe(tool, target);
        case kCreaming:
            return cream(tool, target);
        case kMasking:
            return paintMask(tool, target);
        case kUnmasking:
            return wipeMask(tool, target);
        case kCooling:
            return cool(tool, target);
    }
}

void FaceSpaScene::wrapHair(const LevelTool& turban) {
    turban.standAside();
    fadeAway(part("SpriteHair"), 0.5f);
    appear(part("SpriteTowel"), 0.5f);
    // The 0.7 seconds outlast both fades of 0.5, so rinsing cannot begin on half-shown hair.
    work(0.7f, Look::Unmoved, [this] { enterStep(kRinsing); });
}

// The first two spots do not hold the level, so the next can be treated while the last still
// appears. The third starts 2 seconds of work, as long as its own fade-in.
void FaceSpaScene::cleanse(const LevelTool& cleanser, Node& spot) {
    if (!treatsNew(spot)) return;
    appear(&spot, 2);
    cleanser.stop();
    loopFrames(cleanser.icon(), kCleanserFrames);
    if (doneCount() < kSpotCount) return void(playAnimation("CloseEyes"));
    work(2, Look::EyesShut, [this, cleanser] { playXMNCallBack(cleanser); });
}

/// The foam is on, and the shower gets its second turn.
void FaceSpaScene::playXMNCallBack(const LevelTool& cleanser) {
    // Set before the status returns to kRinsing, so that the second rinse finds it true. The
    // shower was used once already and has to be unfrozen by hand, because this path does not go
    // through advance().
    isCleansed_ = true;
    cleanser.putAway();
    setStatus(kRinsing);
    tool(kShower).unfreeze();
    pulse(kShower);
}

// The dew comes and goes in 1.5 + 1.5 seconds, which is the 3 seconds of work.
void FaceSpaScene::steam(const LevelTool& steamer) {
    steamer.loopSound();
    playFrames(find("SpriteWQ"), kSteamFrames, {}, 3);
    if (Node* dew = part("SpriteSZ")) dew->run(act::sequence(act::fadeIn(1.5f), act::fadeOut(1.5f)));
    workWith(steamer, kSteamerNode, 3, Look::EyesShut, [this, steamer] { playXLQCallBack(steamer); });
}

void FaceSpaScene::playXLQCallBack(const LevelTool& steamer) {
    advance(steamer, kDabbing, kSpotStick);
}

// Each spot holds the level for 2 seconds, so no other spot can be counted before the callback
// reads doneCount(). After the first and second the stick is released for another go, and after
// the third the nose strip follows.
void FaceSpaScene::dab(const LevelTool& stick, Node& spot) {
    if (!treatsNew(spot)) return;
    stick.leverOn(spot, kStickTip);
    // The picture is exchanged between the two fades, while the spot is invisible. The spot is
    // captured by reference and must outlive the sequence, whereas the tool is copied.
    spot.run(act::sequence(act::fadeOut(1), act::call([stick, &spot] { stick.leaveExtraOn(&spot); }), act::fadeIn(1)));
    work(2, Look::Amazed, [this, stick] {
        if (doneCount() == kSpotCount) return advance(stick, kClearingNose, kNoseStrip);
        stick.putAway();
        stick.unfreeze();
    });
}

// The fade takes 1 second and the sound waits for its end. The strip's pictures run half a second
// longer and set the length of the work.
void FaceSpaScene::clearNose(const LevelTool& strip) {
    fadeAway(part("SpriteHeiTou"), 1);
    after(1, [strip] { strip.playSound(); });
    playFrames(find(kNoseNode), kStripFrames);
    workWith(strip, kNoseNode, kStripFrames.seconds, Look::Amazed, [this, strip] { playHelpNodeCallBack(strip); });
}

void FaceSpaScene::playHelpNodeCallBack(const LevelTool& strip) {
    advance(strip, kLighting, kLightPen);
}

// A single match completes the step, so neither treatsNew() nor a count is needed.
void FaceSpaScene::shineLight(const LevelTool& pen, Node& spot) {
    pen.leaveExtraOn(&spot);
    pen.loopSound();
    playFrames(find("SpriteLight"), kLightFrames);
    workWith(pen, kLightNode, kLightFrames.seconds, Look::Amazed, [this, pen] { playLightNodeCallBack(pen); });
}

void FaceSpaScene::playLightNodeCallBack(const LevelTool& pen) {
    advance(pen, kSoothing, kGreenOil);
}

// One match is enough here too. The pictures, both fades and the work share kSeconds, so that they
// end together.
void FaceSpaScene::soothe(const LevelTool& oil, Node& spot) {
    constexpr float kSeconds = 1.5f;
    playFrames(part("SpriteHeiZhi"), aloeFrames(kSeconds));
    fadeAway(&spot, kSeconds);
    fadeAway(find(kGreenOilNode), kSeconds);
    workWith(oil, kGreenOilNode, kSeconds, Look::Amazed, [this, oil] { playUseGreenOilCallBack(oil); });
}

void FaceSpaScene::playUseGreenOilCallBack(const LevelTool& oil) {
    advance(oil, kCreaming, kCream);
}

// Nothing holds the level between spots. The third advances at once, while its own fade of 2
// seconds is still running under the next step.
void FaceSpaScene::cream(const LevelTool& tube, Node& spot) {
    if (!treatsNew(spot)) return;
    playAnimation("AmazingBegin");
    tube.leaveExtraOn(&spot);
    fadeAway(&spot, 2);
    if (doneCount() < kSpotCount) return;
    playAnimation("AmazingEnd");
    advance(tube, kMasking, kMaskBrush);
}

void FaceSpaScene::paintMask(const LevelTool& brush, Node& patch) {
    patch.setVisible(true);
    // The order of the tests matters: treatsNew() counts the patch, so it may be asked only once
    // rubIn() has reported it done. Asked first, it would count a patch at its first stroke.
    if (!rubIn(&patch, kStroke, 253) || !treatsNew(patch) || doneCount() < kPatchCount) return;
    showPart("SpriteBan", false);
    advance(brush, kUnmasking, kSponge);
}

// The mirror of paintMask(), again with the rubbing tested before the counting. It relies on
// doneCount() starting from zero in each step: painting left it at 5, and wiping waits for exactly
// 5.
void FaceSpaScene::wipeMask(const LevelTool& sponge, Node& patch) {
    if (!rubOut(&patch, kStroke, kStroke) || !treatsNew(patch)) return;
    patch.setVisible(false);
    if (doneCount() == kPatchCount) advance(sponge, kCooling, kCucumber);
}

// The first slice leaves the level free for the second. Each slice appears for 1 second, then
// plays its pictures while it fades.
void FaceSpaScene::cool(const LevelTool& cucumber, Node& slice) {
    if (!treatsNew(slice)) return;
    playAnimation("CloseEyes");
    appear(&slice, 1);
    after(1, [&slice] {
        playFrames(&slice, kSliceFrames);
        fadeAway(&slice, 2);
    });
    if (doneCount() < kSliceCount) return;
    after(1, [cucumber] { cucumber.putAway(); });
    // One second to appear plus 1.5 of pictures gives 2.5 seconds before the button to go on is
    // shown.
    work(1 + kSliceFrames.seconds, Look::EyesShut, [this] { playUseMSCallBack(); });
}

void FaceSpaScene::playUseMSCallBack() {
    showNextButton();
}

}  // namespace kb

/*
 * Runs the face spa level on the figure of the player's role, with different steps for the male
 * and the female figures. initUIElements puts the figure's parts in their starting state and
 * enters the first step; from then on onMatch passes each matched tool to the handler for that
 * kind of figure. The timed actions go through work, which holds isBusy_ until its delay is over,
 * so that matches in between are dropped. isCleansed_ tells a rinse after the cleansing from one
 * before it.
 */
#include "Game/Scenes/FaceSpaScene/FaceSpaScene.h"

#include "AppShell/Scenes/SceneRegistry.h"
#include "Toolkit/Base/SceneManager.h"

using namespace engine;

namespace kb {

KB_REGISTER_READER(FaceSpaScene);
KB_REGISTER_SCENE(FaceSpa, [](int) { return FaceSpaScene::scene(); });
REGISTER_DEV_SCENE(FaceSpaScene);

namespace {

// Indexed by roleIndex(), so the order must follow the roles.
constexpr const char* kFigures[] = {"SpriteDad", "SpriteMom", "SpriteSon", "SpriteGirl"};
constexpr Spray kWater{.frames = {"Images/zb/tool/zb_tool_sg_", 1, 2, 0.5f}, .place = {-129.55f, 611.81f}, .zOrder = 0};
constexpr float kRinseSeconds = 2;
constexpr float kCleanserTilt = 40;

bool isShower(const LevelTool& tool) {
    return tool.id() == FaceSpaScene::kShower || tool.id() == FaceSpaScene::kMaleShower;
}

/// The held picture hangs from the old one's upper right corner: a shower to the right of it, the others to the left.
void takeInHand(const LevelTool& tool) {
    Sprite& icon = *tool.icon();
    // Copied before the picture changes, because both sizes are needed. Going from 100 by 100 to
    // 60 by 140, a tool other than a shower moves by half of (40, -40), which is (20, -20): its
    // right edge stays at 50 and its top at 50 from the old centre. A shower moves 80 to the
    // right, so its left edge lands on that corner.
    const Size before = icon.contentSize();
    tool.showTouchedIcon();
    const Size now = icon.contentSize();
    const Vec2 growth(before.width + (isShower(tool) ? now.width : -now.width), before.height - now.height);
    icon.setPosition(icon.position() + growth * 0.5f);
    tool.drag()->setResetIconWhenTouchEnded(true);
}

}  // namespace

const LevelPlan& FaceSpaScene::plan() const {
    static const LevelPlan plan{.scene = eSceneID::FaceSpa,
                                .source = "Classes/Game/Scenes/FaceSpaScene/FaceSpaScene",
                                .placement = "FaceSpaScene",
                                .background = "UI_bg",
                                .opening = "start",
                                .stepRows = {1, 2, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 11, 0, 0, 12}};
    return plan;
}

LevelEnding FaceSpaScene::ending() const {
    using enum LevelEnding::Done;
    return {.done = {CompletePlay, HideBanner, ButtonSound, ClearAway, HideTopBar, ShowDisplay},
            .beginsRatingWithNextButton = true,
            .asksWomanToRate = false};
}

void FaceSpaScene::resetData() {
    isCleansed_ = false;
    isBusy_ = false;
}

void FaceSpaScene::initUIElements() {
    resetData();
    Node* figure = find(kFigures[roleIndex()]);
    if (!figure) return;
    setTargetRoot(figure);
    if (isMale()) {
        for (const char* beard : {"SpriteHZ", "HZ1", "HZ2"}) showPart(beard, true);
        showPart("NodePM", false);
        if (Node* foam = part("NodePM")) foam->setOpacity(0);
        showPart("SpriteMM", false);
    } else {
        showPart("SpriteTowel", false);
        showPart("SpriteZDX", true);
        // rinse fades this part away, so a restart through testReset has to set it back to full
        // opacity.
        if (Node* pores = part("SpriteZDX")) pores->setOpacity(255);
        for (const char* blemish : {"SpriteHeiZhi", "SpriteHeiTou", "SpriteBan"}) showPart(blemish, true);
    }
    figure->setVisible(true);
    showPart("SpriteSZ", false);
    showPart("SpriteHair", true);
    showPart("PanelBubbles", true);
    setShown("ButtonTest", false);
    onClick("ButtonTest", [this] { testReset(); });
    // The male figures start with trimming, the female ones with wrapping.
    enterStep(isMale() ? kTrimming : kWrapping);
}

/// For developers: the layout hides its button. The level begins anew where it stands.
void FaceSpaScene::testReset() {
    initUIElements();
}

void FaceSpaScene::onPick(const LevelTool& tool) {
    if (!tool.row().getTouchedIcon().empty()) takeInHand(tool);
    // The tilt, the spray and the looping sound that a pick starts are all undone in onRelease.
    if (tool.id() == kCleanser) tool.icon()->setRotation(kCleanserTilt);
    if (isShower(tool)) {
        startSpray(tool.icon(), kWater);
        tool.loopSound();
    }
}

void FaceSpaScene::onRelease(const LevelTool& tool) {
    if (isShower(tool)) {
        stopSpray(tool.icon());
        LevelTool::stopSound();
    } else if (tool.id() == kCleanser) {
        tool.icon()->setRotation(0);
    }
}

void FaceSpaScene::onMatch(const LevelTool& tool, Node& target) {
    log::info("Match tag:%d", tool.id());
    // Every step waits for its animation: a spot met meanwhile would count as treated and keep its old look.
    if (isBusy_) return;
    isMale() ? ProcessMaleTools(tool, target) : ProcessFemaleTools(tool, target);
}

void FaceSpaScene::work(float seconds, Look look, std::function<void()> then) {
    isBusy_ = true;
    bar().arrowVisible(false);
    if (look != Look::Unmoved) playAnimation(look == Look::Amazed ? "AmazingBegin" : "CloseEyes");
    after(seconds, [this, look, then = std::move(then)] {
        // Cleared before then() runs, because then() may start more work, whose flag would
        // otherwise be wiped at once.
        isBusy_ = false;
        if (look != Look::Unmoved) playAnimation(look == Look::Amazed ? "AmazingEnd" : "OpenEyes");
        then();
    });
}

void FaceSpaScene::workWith(const LevelTool& tool, const char* standIn, float seconds, Look look,
                            std::function<void()> then) {
    tool.standAside();
    setShown(standIn, true);
    // standIn is kept as a bare pointer and read again after the delay, so it must point to text
    // that lives that long, such as a literal.
    work(seconds, look, [this, standIn, then = std::move(then)] {
        setShown(standIn, false);
        then();
    });
}

std::function<void()> FaceSpaScene::advancing(const LevelTool& done, eFaceSpaStatus step, Tool next) {
    // The tool and the steps are captured by copy, since the function runs after the caller has
    // returned.
    return [=, this] { advance(done, step, next); };
}

void FaceSpaScene::rinse(const LevelTool& shower) {
    // The water falls to the left, so from there it misses the face.
    if (shower.icon()->position().x <= windowSize().width / 2) return;
    // The bubbles go in a man's rinse or after the cleansing; a woman's earlier rinse only wets
    // the face.
    if (isMale() || isCleansed_) fadeAway(part("PanelBubbles"), kRinseSeconds);
    if (isCleansed_) fadeAway(part("SpriteZDX"), kRinseSeconds);
    appear(part("SpriteSZ"), kRinseSeconds);
    // The fades take as long as the work, so they are over when the step advances. The shower is
    // captured by copy to last through the delay.
    work(kRinseSeconds, Look::EyesShut, [this, shower] { playWaterCallBack(shower); });
}

void FaceSpaScene::playWaterCallBack(const LevelTool& shower) {
    if (isMale()) return advance(shower, kMaleDrying, kMaleTowel);
    if (isCleansed_) return advance(shower, kDrying, kTowel);
    // Before the cleansing the water fades by itself; on the other two paths it is left on the
    // face for the towel step.
    fadeAway(part("SpriteSZ"), 1);
    advance(shower, kCleansing, kCleanser);
}

}  // namespace kb

/*
 * Runs the back spa as a chain of tools, each of which hands over to the next. The player first
 * drags the standing figure to the bed; `testReset` then lays the guest down and enters the first
 * step. From there `onPick` and `onRelease` dress and undress the held tool, while `onMatch` sends
 * each stroke over a target to that tool's handler. A handler that finds its work complete calls
 * `moveOn`, or `enterStep` where a new step begins. Timed parts such as the lamp and the oil run
 * as chains of callbacks instead.
 */
#include "Game/Scenes/BackSpaScene/BackSpaScene.h"

#include "AppShell/Scenes/SceneRegistry.h"
#include "Toolkit/Base/SceneManager.h"

using namespace engine;

namespace kb {

KB_REGISTER_READER(BackSpaScene);
KB_REGISTER_SCENE(BackSpa, [](int) { return BackSpaScene::scene(); });
REGISTER_DEV_SCENE(BackSpaScene);

namespace {

// The first wash ends by this count of strokes and not by how wet the back looks.
constexpr int kRinseStrokes = 251;
constexpr int kBubbleCount = 13;
constexpr int kPanelCount = 4;
constexpr int kAcneCount = 5;
/// What one stroke adds to an opacity, or takes from it.
constexpr int kStroke = 2;
/// A layer that a rinse has taken down to this opacity is gone.
constexpr int kRinsedOpacity = 10;
constexpr int kFoamStroke = 5;
constexpr Vec2 kStickTip(0.47f, 0.91f);
constexpr Frames kStripFrames{"Images/back/tool/back_tool_qmtz_", 1, 3, 1};
/// The puddle's size after each drop of oil.
constexpr float kPuddleScales[] = {0.7f, 1.2f, 1.5f};
constexpr float kDropSeconds = 0.8f;

// In units of `kb::scale`.
constexpr float kBedEdge = 320;
constexpr float kTowelWidth = 640;
constexpr Vec2 kShowerShift(256, -196);
constexpr Spray kWater{.frames = {"Images/zb/tool/zb_tool_sg_", 1, 2, 0.3f}, .place = {-113, 416}, .tag = 99};
constexpr Vec2 kLampOverBack(491, 374);
constexpr Vec2 kLampAway(1200, 374);
constexpr Vec2 kOilOffCenter(20, 65);
// Points up in the bottle's own space. The bottle is upside down by the time a drop falls, so on
// the screen the drop goes down.
constexpr Vec2 kDropFall(0, 100);
constexpr float kKneadReach = 50;

/// Has a hand go round for ever; `side` is -1 for the left one and 1 for the right.
void knead(Node* hand, float side) {
    if (!hand) return;
    // The four steps add up to zero, so the hand ends each round where it began and does not
    // drift. With `side` -1 the first step is 50 units left and 50 up, the mirror image of the
    // right hand. A round takes 4 * 0.8 = 3.2 seconds.
    const auto move = [&](float x, float y) { return act::moveBy(0.8f, Vec2(x * side, y) * kKneadReach * kb::scale); };
    hand->setVisible(true);
    hand->run(act::forever(act::sequence(move(1, 1), move(1, -1), move(-1, -1), move(-1, 1))));
}

/// Washes a little off the node, and hides it once it has gone; whether it has.
bool washOff(Node* node) {
    if (!rubOut(node, kStroke, 5)) return false;
    node->setVisible(false);
    return true;
}

}  // namespace

const LevelPlan& BackSpaScene::plan() const {
    static const LevelPlan plan{.scene = eSceneID::BackSpa,
                                .source = "Classes/Game/Scenes/BackSpaScene/BackSpaScene",
                                .placement = "BackSpaScene",
                                .background = "ImageBG",
                                .backgroundFit = KBUIHelper::ContentMode::Stretch,
                                .opening = "ShowUI",
                                .stepRows = {1, 2, 3}};
    return plan;
}

// The way to the bed.

void BackSpaScene::initUIElements() {
    fitBackground("SpaBg");
    Node* standing = figure("Stand_");
    if (!standing) return;
    standing->setVisible(true);
    moveRole(*standing);
}

/// The figure follows a finger that goes down anywhere, wherever it leads.
void BackSpaScene::moveRole(Node& standing) {
    // Just one of the two arrows is asked to show at a time: the figure's own while it waits, the
    // bed's while it is being led.
    const auto pointAtBed = [this, &standing](bool atBed) {
        (atBed ? showArrow : hideArrow)(find("bedArrow"));
        (atBed ? hideArrow : showArrow)(kb::find(&standing, "role_Arrow"));
    };
    const auto take = [this, pointAtBed](const Touch&) {
        if (!isSeated_) pointAtBed(true);
        return !isSeated_;
    };
    // The finger is still down when the figure crosses the edge, so moves keep coming after that.
    // The check of `isSeated_` keeps `sitDown` from running again for them.
    const auto lead = [this, &standing](const Touch& touch) {
        standing.setPosition(standing.position() + touch.delta());
        if (!isSeated_ && standing.position().x > kBedEdge * kb::scale) sitDown();
    };
    const auto letGo = [pointAtBed](const Touch&) { pointAtBed(false); };
    standing.addTouchListener({.began = take, .moved = lead, .ended = letGo, .cancelled = letGo, .swallows = true});
    pointAtBed(false);
}

void BackSpaScene::sitDown() {
    isSeated_ = true;
    setShown("Stand_" + roleName(), false);
    appear(figure("SitDown_"), 0.7f);
    hideArrow(find("bedArrow"));
    changeNextButton();
    setShown("NextStepButton", true);
    onClick("NextStepButton", [this] { testReset(); });
}

void BackSpaScene::changeNextButton() {
    story::setLocalizedPicture(find<Button>("NextStepButton"), "Images/ui/ui_xr_next.png");
}

/// The guest lies down, and the treatment begins.
void BackSpaScene::testReset() {
    story::playButtonSound();
    setShown("NextStepButton", false);
    setShown("SitDown_" + roleName(), false);
    appear(figure("LieDown_"), 0.7f);
    // Stretches the towel over the whole width of the window. With a window of 1280 and a scale of
    // 1, the factor is 1280 / 640 = 2.
    if (Node* towel = find("Towel")) towel->setScaleX(windowSize().width / (kTowelWidth * kb::scale));
    for (const char* name : {"SpaBg", "Towel", "ProblemPanel"}) setShown(name, true);
    // Both blemishes start out visible and go at different times: "zdx" under the shower in
    // `washBubble`, "ss" under the lamp in `uvMoveCallBack`.
    for (Node* layer : {blemish("ss"), blemish("zdx")}) {
        if (layer) layer->setVisible(true);
    }
    enterStep(kWashing);
}

// Holding a tool.

void BackSpaScene::onPick(const LevelTool& tool) {
    tool.stop();
    tool.showTouchedIcon();
    switch (tool.id()) {
        case kShower:
        case kSecondShower:
            return showWater(tool);
        case kFoam:
        case kHoney:
        case kClay:
            return leaveDish(tool);
        case kStrip:
            // `pullStrip` takes the panels in order, so the arrows of later ones would mislead.
            // With `panelNumber_` at 2 this hides those of panels 3 and 4; at 4 the loop does not
            // run.
            for (int later = panelNumber_ + 1; later <= kPanelCount; ++later) {
                bar().arrowVisible(false, find(format("OinEndPanel_%d", later)));
            }
    }
}

// Runs for every tool, whatever it had on. `hideWater` and `removeDish` do nothing when there is
// no spray or dish to take away.
void BackSpaScene::onRelease(const LevelTool& tool) {
    tool.stop();
    pulse(tool.id(), false);
    hideWater(tool);
    removeDish();
    tool.showNormalIcon();
}

void BackSpaScene::showWater(const LevelTool& shower) {
    shower.shift(kShowerShift);
    shower.loopSound();
    startSpray(shower.icon(), kWater);
}

void BackSpaScene::hideWater(const LevelTool& shower) {
    // The spray doubles as the sign that the icon is shifted. Both `moveOn` and `onRelease` come
    // here, and without this check the second call would shift the icon back twice.
    if (!shower.icon()->childByName(Spray::kName)) return;
    shower.shift(kShowerShift * -1);
    stopSpray(shower.icon());
    LevelTool::stopSound();
}

void BackSpaScene::leaveDish(const LevelTool& tool) {
    // Takes away a dish that may still lie there, since `dish_` can keep track of one alone.
    removeDish();
    dish_ = addChild(Sprite::create(tool.row().getExtraParam()));
    if (dish_) dish_->setPosition(tool.icon()->position());
}

void BackSpaScene::removeDish() {
    // The member is cleared before the node goes, so a second call finds null and does nothing.
    if (dish_) std::exchange(dish_, nullptr)->removeFromParent();
}

void BackSpaScene::moveOn(const LevelTool& done, Tool next) {
    hideWater(done);
    removeDish();
    // The bubbles and the spots are both counted through `doneCount`, so one tool's finished
    // targets must not count towards the next tool's total.
    clearDoneTargets();
    done.putAway();
    handOver(done, next);
}

void BackSpaScene::onMatch(const LevelTool& tool, Node& target) {
    // These three tools have several targets, and a single match does not finish with one. The
    // strip's arrow goes in `hairRemovalCallBack`, and `dabAcne` hides the arrows while the stick
    // works.
    if (tool.id() != kFoam && tool.id() != kStrip && tool.id() != kSpotStick) bar().removeArrow(&target);
    switch (tool.id()) {
        case kShower:
            // The shower is used twice in this step: to wet the back, and after `showBubble` to
            // wash off the foam.
            return isFoamed_ ? washBubble(tool) : waterBack(tool);
        case kFoam:
            return foamBubble(tool, target);
        case kTowel:
            if (rubOut(&target, kStroke, 10)) moveOn(tool, kHoney);
            return;
        case kHoney:
            if (rubIn(find("Oin"), kStroke, 240)) moveOn(tool, kStrip);
            return;
        case kStrip:
            return pullStrip(tool, target);
        case kSpotStick:
            return dabAcne(tool, target);
        case kClay:
            if (rubIn(find("OinGreen"), kStroke, 240)) moveOn(tool, kSecondShower);
            return;
        case kSecondShower:
            return rinseClay(tool);
        case kLamp:
            return shineLamp(tool);
        case kStones:
            return offerStones(tool);
        case kOil:
            return pourOil(tool);
    }
}

// Washing.

void BackSpaScene::waterBack(const LevelTool& shower) {
    rubIn(find("shuizi"), kStroke, 250);
    // Testing for equality lets the handover happen once, on the 251st stroke.
    if (++rinseCount_ == kRinseStrokes) moveOn(shower, kFoam);
}

void BackSpaScene::foamBubble(const LevelTool& foam, Node& bubble) {
    bubble.setVisible(true);
    // The order of the tests matters: a bubble is marked only when it has been rubbed in fully,
    // and the total is looked at only when a bubble has just been marked. The thirteenth one ends
    // the foaming.
    if (rubIn(&bubble, kFoamStroke, 245) && markDone(bubble) && doneCount() == kBubbleCount) showBubble(foam);
}

void BackSpaScene::showBubble(const LevelTool& foam) {
    isFoamed_ = true;
    if (Node* bubbles = find("BubblePanel")) {
        // Brings the bubbles to one common opacity, so that `washBubble` can fade them in step.
        for (const Ref<Node>& bubble : bubbles->children()) bubble->setOpacity(255);
    }
    // The shower has been put away after the first wash, and has to be usable again before it is
    // handed over.
    tool(kShower).unfreeze();
    moveOn(foam, kShower);
}

void BackSpaScene::washBubble(const LevelTool& shower) {
    Node* bubbles = find("BubblePanel");
    if (!bubbles) return;
    bool isClean = false;
    // `|=` does not stop early, so each bubble loses a little with every stroke. One bubble gone
    // is enough to end the wash, as they all started from the same opacity.
    for (const Ref<Node>& bubble : bubbles->children()) isClean |= washOff(bubble);
    washOff(blemish("zdx"));
    if (isClean) moveOn(shower, kTowel);
}

void BackSpaScene::pullStrip(const LevelTool& strip, Node& panel) {
    // Matches over a panel whose turn has not come, or is over, are ignored.
    if (panel.name() != format("OinEndPanel_%d", panelNumber_)) return;
    if (panelNumber_ == kPanelCount) {
        setShown("Oin", false);
    } else if (auto* honey = find<Sprite>("Oin")) {
        // Shows the honey that is left: pulling panel 1 brings up the picture that ends in 2.
        // After the last panel the honey is hidden instead.
        honey->setTexture(format("%s%d.png", strip.row().getExtraParam().c_str(), panelNumber_ + 1));
    }
    setShown(format("hm_%d", panelNumber_), false);
    const std::string pulled = format("remove_%d", panelNumber_);
    setShown(pulled, true);
    strip.finish();
    // `panelNumber_` goes up only after the frames have played, so the names built from it mean
    // this panel until then. The tool is captured by copy, as the reference may be gone when the
    // callback runs.
    playFrames(find(pulled), kStripFrames, [this, strip, &panel] { hairRemovalCallBack(strip, panel); });
    after(0.5f, [this] { hairRemovelSoundCallBack(); });
}

void BackSpaScene::hairRemovelSoundCallBack() {
    SoundManager::getInstance()->playSound(isMale() ? "sound/nan_ou.mp3" : "sound/ouch.mp3");
}

void BackSpaScene::hairRemovalCallBack(const LevelTool& strip, Node& panel) {
    bar().removeArrow(&panel);
    // Must come before the increment, which would make the name that of the next panel. Going from
    // 4 to 5 ends the step.
    setShown(format("remove_%d", panelNumber_), false);
    if (++panelNumber_ > kPanelCount) return enterStep(kTreating);
    strip.unfreeze();
    pulse(kStrip);
}

// Treating.

void BackSpaScene::dabAcne(const LevelTool& stick, Node& acne) {
    // A spot that was dabbed before is refused, so `doneCount` reaches five only with five
    // different spots.
    if (!treatsNew(acne)) return;
    bar().arrowVisible(false);
    stick.leverOn(acne, kStickTip);
    after(LevelTool::kLeverSeconds, [this, stick, &acne] { removeAcneCallBack(stick, acne); });
}

void BackSpaScene::removeAcneCallBack(const LevelTool& stick, Node& acne) {
    stick.leaveExtraOn(&acne);
    if (doneCount() == kAcneCount) return moveOn(stick, kClay);
    stick.putAway();
    stick.unfreeze();
}

/// The dabbed spots go with the clay.
void BackSpaScene::rinseClay(const LevelTool& shower) {
    Node* clay = find("OinGreen");
    if (!clay) return;
    // Clay at 240 takes 115 strokes to come down to 10, and the stroke after that hides it
    // together with the spots.
    if (clay->opacity() > kRinsedOpacity) {
        clay->setOpacity(clay->opacity() - kStroke);
        return setAcneOpacity(clay->opacity());
    }
    hideAcne();
    clay->setVisible(false);
    moveOn(shower, kLamp);
}

/// Spots that have faded already stay as they are.
void BackSpaScene::setAcneOpacity(int opacity) {
    for (int number = 1; number <= kAcneCount; ++number) {
        Node* acne = find(format("dd_%d", number));
        if (acne && acne->opacity() > kRinsedOpacity) acne->setOpacity(opacity);
    }
}

void BackSpaScene::hideAcne() {
    for (int number = 1; number <= kAcneCount; ++number) setShown(format("dd_%d", number), false);
}

void BackSpaScene::shineLamp(const LevelTool& lamp) {
    lamp.standAside();
    Node* arm = find("UV");
    if (!arm) return;
    arm->setVisible(true);
    // The arm takes half a second to arrive and then waits two. The light's fade of 1 second and
    // the blemish's of 1.5 both fit into that wait.
    arm->run(act::sequence(act::moveTo(0.5f, kLampOverBack * kb::scale), act::call([this] { uvMoveCallBack(); }),
                           act::after(2, [this, lamp] { UVCallBack(lamp); })));
}

/// The lamp is over the back, and comes on.
void BackSpaScene::uvMoveCallBack() {
    appear(find("UV_Light"), 1);
    fadeAway(blemish("ss"), 1.5f);
}

/// The lamp goes out, and away.
void BackSpaScene::UVCallBack(const LevelTool& lamp) {
    setShown("UV_Light", false);
    Node* arm = find("UV");
    // Needs no null check, since this runs from an action on the arm itself.
    arm->run(act::sequence(act::moveTo(1, kLampAway * kb::scale), act::call([this, lamp] { uvLightCallBack(lamp); })));
}

void BackSpaScene::uvLightCallBack(const LevelTool& lamp) {
    moveOn(lamp, kStones);
}

void BackSpaScene::offerStones(const LevelTool& stones) {
    stones.standAside();
    stones_.offer(*this, [this, stones] {
        stones.putAway();
        enterStep(kMassaging);
    });
}

// The massage.

void BackSpaScene::pourOil(const LevelTool& oil) {
    // Keeps the bottle from being taken while it moves and pours by itself.
    oil.freeze();
    oil.icon()->run(act::sequence(act::moveTo(0.2f, windowSize().center() + kOilOffCenter * kb::scale),
                                  act::rotateBy(0.5f, 180), act::call([this, oil] { oilCallBack(oil, 0); })));
}

/// Lets the next drop fall.
void BackSpaScene::oilCallBack(const LevelTool& oil, int dropsSoFar) {
    // Each landing calls this again with one more drop. Drops 0, 1 and 2 fall, and a count of 3
    // leads on to the hands after a second.
    if (dropsSoFar == std::ssize(kPuddleScales)) return after(1, [this, oil] { showHandCallBack(oil); });
    Node* drop = oil.icon()->addChild(Sprite::create("Images/back/tool/back_tool_gly_2.png"), -10 - dropsSoFar);
    if (!drop) return;
    const auto land = [=, this] {
        showOilCallBack(dropsSoFar);
        oilCallBack(oil, dropsSoFar + 1);
    };
    drop->setRotation(180);
    // The top edge of the icon, which is the lower end now that the bottle is turned over.
    drop->setPosition(oil.icon()->contentSize().at({0.5f, 1}));
    drop->run(act::sequence(act::moveBy(kDropSeconds, kDropFall * kb::scale), act::fadeOut(0.5f), act::call(land),
                            act::removeSelf()));
}

void BackSpaScene::showOilCallBack(int drop) {
    Node* puddle = find("oil_small");
    if (!puddle) return;
    // The first drop sets the size to 0.7 and fades the puddle in. The later two only grow it, to
    // 1.2 and then 1.5.
    if (drop > 0) return puddle->run(act::scaleTo(kDropSeconds, kPuddleScales[drop]));
    puddle->setScale(kPuddleScales[0]);
    appear(puddle, 0.5f);
}

void BackSpaScene::showHandCallBack(const LevelTool& oil) {
    oil.setVisible(false);
    knead(find("hand_left"), -1);
    knead(find("hand_right"), 1);
    after(0.5f, [this, oil] { oilTimeCallBack(oil); });
}

/// The puddle is rubbed into a sheen, which sinks in.
void BackSpaScene::oilTimeCallBack(const LevelTool& oil) {
    constexpr float kSeconds = 2;
    fadeAway(find("oil_small"), 1);
    appear(find("oil_big"), kSeconds);
    // The sheen comes up for two seconds and sinks in for two more, so `oilFinish` follows at four
    // seconds, when both fades are over.
    after(kSeconds, [this] { fadeAway(find("oil_big"), kSeconds); });
    after(2 * kSeconds, [this, oil] { oilFinish(oil); });
}

void BackSpaScene::oilFinish(const LevelTool& oil) {
    setShown("hand_left", false);
    setShown("hand_right", false);
    oil.putAway();
    showNextButton();
}

}  // namespace kb

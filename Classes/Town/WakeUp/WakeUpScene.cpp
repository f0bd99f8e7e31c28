/*
 * Runs the morning as a chain in which the end of each step enables the next tool. A dragged tool
 * reports to pickTool(), resetTool() or toolMatch(); a match plays its step, and unlockNextTool()
 * then moves on to the next number. The torch and the cup also lead through scenes of their own,
 * whose results come back in static flags that onReturn() reads. The tools exist only once the
 * girl has walked in, because their targets are measured from where she stands.
 */
#include "Town/WakeUp/WakeUpScene.h"

#include "AppShell/AppShell.h"
#include "GamePlay/Mixing/JuiceMakerGameScene.h"
#include "GamePlay/Puzzles/KeyPuzzleGameScene.h"
#include "Progress/GameDataService.h"
#include "Progress/HandBookService.h"
#include "RestPlace/Girl/GirlCharactor.h"
#include "Toolkit/Toolkit.h"
#include "Toolkit/Transitions/TransitionFadeWithWhite.h"
#include "Town/Home/ToolLooks.h"
#include "Town/Map/MapScene.h"

using namespace engine;

KB_REGISTER_READER(WakeUpScene);
REGISTER_DEV_SCENE(WakeUpScene);
REGISTER_HANDBOOK_ENTRY("Wake Up", WakeUpScene, false);

namespace {

constexpr float kGirlScale = 0.5f;
constexpr int kGirlTag = 100;
constexpr float kEntranceSeconds = 0.5f;
constexpr float kIdleSeconds = 1;
/// How long the close-up stays after a step, for the result to be seen.
constexpr float kAdmireSeconds = 1;

constexpr float kZoomSeconds = 0.3f;
// The zoom factors multiply the scale the layout gave the room; they are not scales in themselves.
constexpr float kWholeRoom = 1;
constexpr float kCloseUp = 1.5f;
/// The targets on her head are measured closer up than they are played.
constexpr float kMeasuringZoom = 2;

// Above her hips.
constexpr float kChest = 12.5f;
constexpr float kMouth = 62.5f;
constexpr float kHair = 125;

// Each stroke goes out and back by the same amount, so the comb ends where it began. Two rounds of
// 0.4 and 0.5 seconds take 1.8 seconds.
Action combTwice(Vec2 stroke) {
    return act::repeat(act::sequence(act::moveBy(0.4f, stroke * sizeScale), act::moveBy(0.5f, -stroke * sizeScale)), 2);
}

void openMiniScene(Ref<Scene> scene) {
    TransitionFadeWithWhite::getInstance()->pushOrPopScene(std::move(scene));
}

}  // namespace

// There is no title, since the handbook's entry is unlocked as soon as the routine is done.
ActivityInfo WakeUpScene::activityInfo() const {
    return {.restart = scene, .place = MapScene::scene, .sticker = kStikeezLocationWakeUpScene, .shareSounds = false};
}

void WakeUpScene::onFirstEntry() {
    // The flags are static and outlive the scene. Left standing from an earlier morning, they
    // would count the key and the juice as done before they are played.
    m_bKeyComplete = m_bJuiceComplete = false;
    fitBackground("ui_bg_home_1");
    playAnimation("BottomButtonIn");
    room_ = find("BgPanel");
    // Taken before any zoom, as the base that all later zooms multiply.
    roomScale_ = room_->scale();
    girl_ = room_->addChild(GirlCharactor::createHomeCharactor(kGirlScale), 0, kGirlTag);
    const Vec2 middle(room_->contentSize().width / 2, girl_->position().y);
    // The tools wait for the end of her entrance: measured earlier, the targets would lie where
    // she was still passing.
    girl_->run(act::sequence(act::eased(ease::backOut, act::moveTo(kEntranceSeconds, middle)),
                             act::call([this] { initTools(); })));
}

void WakeUpScene::onReturn() {
    // The top bar can push a scene while she is still coming in: the torch that a return gives back does not exist yet,
    // and reaching for it would crash.
    if (tools_.empty()) return;
    // The finger comes back for a torch to try again and for a full cup. After a juice maker that was left without a
    // juice it does not: the cup stays where it is, and a touch opens the juice maker again.
    if (keyAnimationPending_) {
        if (m_bKeyComplete) {
            showOffKey();
        } else {
            // toolMatch() locked the torch when it reached the key. Without a found key it must be
            // freed for another try.
            tools_.at(kTorch)->unlock();
            idleGuide_.arm();
        }
        // Runs whether or not the key was found, as the torch was left beside it in both cases.
        run(act::after(0.1f, [this] { delayTorchBack(); }));
    }
    // The lock tells a cup still waiting to be drunk from one already brought to her mouth, which
    // must not be filled again.
    if (m_bJuiceComplete && !tools_.at(kCup)->bLocked) {
        fillCup();
        idleGuide_.arm();
    }
}

void WakeUpScene::onQuit() {
    progress().setUserLevelUp();
}

/// The morning is reported done once the way on has been taken.
void WakeUpScene::nextCallback() {
    kb::playTouchSound();
    goOnWithTheDay();
    activity::reportCompleted();
}

void WakeUpScene::initTools() {
    // Comes before the tools, because addTool() puts their guides into this layer.
    idleGuide_.start(find<GameGuideLayer>("GameGuideLayer"), kIdleSeconds, [this] { showMoveGuide(); });
    const Node* key = find("key");
    addTool(kBrush, "brush", rectAtGirl(kMouth, {-25, 5, 50, 50}, kMeasuringZoom), girlPoint(kMouth));
    // The torch's target is the key in the room, not a spot on the girl, so it needs no measuring
    // at a zoom.
    addTool(kTorch, "torch", Rect::around(key->worldPosition(), key->contentSize()), key->worldPosition());
    addTool(kComb, "comb", rectAtGirl(kHair, {-50, -37.5f, 100, 50}, kMeasuringZoom), girlPoint(kHair));
    addTool(kCloth, "cloth", rectAtGirl(kChest, {-30, -50, 60, 120}, kWholeRoom), girlPoint(kChest));
    addTool(kCup, "cup", rectAtGirl(kMouth, {-25, -37.5f, 50, 50}, kMeasuringZoom), girlPoint(kMouth));
    // Until there is juice the cup cannot be dragged. Touching it opens the juice maker through
    // pickTool().
    tools_.at(kCup)->setMovable(false);
    // Setting up the guides in addTool() also shows them, so they are hidden before the first tool
    // is offered.
    idleGuide_.layer()->hideAll();
    unlockNextTool();
}

// Leaves the tool disabled until its turn. Its two guides are filed under the picture's name and
// that name with "Click", the same keys by which showMoveGuide() and showClickGuide() call them
// up, so the names must stay in step.
void WakeUpScene::addTool(ToolNo no, const std::string& name, Rect endRect, Vec2 guideTarget) {
    Node* picture = kb::find(find("tools_gjl_1"), name);
    showToolWaiting(picture, true);
    tools_[no] = DragToRectTool::attach(picture, this, no, endRect);
    tools_[no]->setEnabled(false);
    idleGuide_.layer()->showMoveGuide(picture->worldPosition(), guideTarget, name);
    idleGuide_.layer()->showClickGuide(picture->worldPosition(), name + "Click");
}

// The height goes through her node into world coordinates, so the answer depends on the room's
// scale at the moment of the call.
Vec2 WakeUpScene::girlPoint(float height) const {
    return girl_->toWorld({0, height * sizeScale});
}

// Scales the room for a moment to find where the point would lie at that zoom, then puts the scale
// back within the same call. Only the point follows the zoom; offset and size do not. The brush's
// {-25, 5, 50, 50} thus starts 25 left of and 5 above the zoomed mouth and is 50 wide, all times
// sizeScale.
Rect WakeUpScene::rectAtGirl(float height, Rect fromThere, float zoom) {
    room_->setScale(roomScale_ * zoom);
    const Vec2 point = girlPoint(height);
    room_->setScale(roomScale_);
    return {point + fromThere.origin * sizeScale, fromThere.size * sizeScale};
}

void WakeUpScene::unlockNextTool() {
    // Counts on before looking: the first call turns 0 into 1, the brush. A number without a tool
    // ends the chain.
    if (!tools_.contains(++unlockedCount_)) return;
    Node* picture = sprite(unlockedCount_);
    // 1.25 times 0.8 is 1, so the picture ends at the size it had.
    picture->run(act::sequence(act::scaleBy(0.3f, 1.25f), act::scaleBy(0.3f, 0.8f)));
    showToolWaiting(picture, false);
    nextToolParticles(picture);
    tools_.at(unlockedCount_)->setEnabled(true);
    idleGuide_.armFor(kIdleSeconds);
}

void WakeUpScene::showMoveGuide() {
    const DragToRectTool* tool = tools_.at(unlockedCount_);
    // A locked tool has been matched and its step is still running, so there is nothing to point
    // at.
    if (tool->bLocked) return;
    if (!tool->getMovable()) return showClickGuide();
    idleGuide_.layer()->showGuide(tool->getBaseNode()->name());
}

void WakeUpScene::showClickGuide() {
    idleGuide_.layer()->hideAll();
    idleGuide_.layer()->showGuide(sprite(unlockedCount_)->name() + "Click");
}

void WakeUpScene::pickTool(int no) {
    idleGuide_.interrupt();
    // Leaves before the zoom, which is why resetTool() has none to undo for a cup without juice.
    if (no == kCup && !m_bJuiceComplete) return openMiniScene(JuiceMakerGameScene::scene());
    if (no == kTorch) {
        setTorchLit(true);
        audio::playEffect("sound/flashlightSwitch.mp3");
        return;
    }
    // The cloth's target was measured with the whole room in view, so a close-up here would move
    // her away from it.
    if (no != kCloth) zoom(kCloseUp, kZoomSeconds);
    kb::playTouchSound();
}

void WakeUpScene::resetTool(int no, float duration) {
    idleGuide_.arm();
    if (no == kTorch) return setTorchLit(false);
    if (no == kCup && !m_bJuiceComplete) return;
    zoom(kWholeRoom, duration);
    audio::playEffect("sound/sub_button.mp3");
}

void WakeUpScene::toolMatch(int no) {
    // Locked before the step starts: the idle guide and onReturn() both read this to know that the
    // tool has been used.
    tools_.at(no)->bLocked = true;
    switch (no) {
        case kBrush:
            return brushTeeth();
        case kTorch:
            return searchForKey();
        case kComb:
            return combHair();
        case kCloth:
            return getDressed();
        case kCup:
            return drinkJuice();
    }
}

void WakeUpScene::brushTeeth() {
    sprite(kBrush)->setVisible(false);
    audio::playEffect("sound/brushTeeth.mp3");
    perform("HomeBrush", [this] {
        // The next tool is already unlocked while this delay runs. A call to zoom() in the
        // meantime stops it, so the two never pull at the room together.
        room_->run(act::sequence(act::delay(kAdmireSeconds), act::scaleTo(kZoomSeconds, roomScale_ * kWholeRoom)));
        putBack(kBrush);
        playParticle(kBrush);
        unlockNextTool();
    });
}

void WakeUpScene::searchForKey() {
    const Rect key = tools_.at(kTorch)->getEndRect();
    Node* torch = sprite(kTorch);
    // The key's rect is in world coordinates, but the move works in those of the torch's parent.
    // For a key 40 wide and 20 high the torch stops at (60, -10) from the rect's origin, leaving
    // the key in view.
    const Vec2 besideKey = torch->parent()->toLocal(key.origin + key.size.at({1.5f, -0.5f}));
    torch->run(
        act::sequence(act::moveTo(0.5f, besideKey), act::call([] { openMiniScene(KeyPuzzleGameScene::scene()); })));
}

void WakeUpScene::showOffKey() {
    // Cleared at once, so that a further return neither plays the key again nor fetches the torch
    // back.
    keyAnimationPending_ = false;
    setShown("key", false);
    perform("HomeKey", [this] {
        unlockNextTool();
        // The cloth serves only as a place here: its target lies on her chest, and that is where
        // the stars burst.
        playParticle(kCloth);
    });
}

void WakeUpScene::delayTorchBack() {
    tools_.at(kTorch)->backToOrigin();
    setTorchLit(false);
}

void WakeUpScene::combHair() {
    Node* comb = sprite(kComb);
    // The hair's target is 100 by 50, so the comb starts three quarters across it and level with
    // the far edge of its height.
    comb->setWorldPosition(tools_.at(kComb)->getEndRect().origin + Vec2(75, 50) * sizeScale);
    audio::playEffect("sound/comb.mp3");
    // Two pairs of strokes take 3.6 seconds before the hair changes.
    comb->run(act::sequence(combTwice({-60, -100}), combTwice({50, -100}), act::call([this] { changeHair(); })));
}

void WakeUpScene::changeHair() {
    wearForWork("DressUpTypeHair");
    girl_->playDressUpAnimation("HomeHair");
    putBack(kComb);
    playParticle(kComb);
    run(act::after(kAdmireSeconds, [this] {
        unlockNextTool();
        zoom(kWholeRoom, kZoomSeconds);
    }));
}

void WakeUpScene::getDressed() {
    // Unlike the brush, the comb and the cup, the cloth is not put back: she is wearing it.
    sprite(kCloth)->setVisible(false);
    wearForWork("DressUpTypeShirt");
    perform("DressUpTypeShirt", [this] {
        playParticle(kCloth);
        unlockNextTool();
    });
}

void WakeUpScene::fillCup() {
    kb::expect<Sprite>(sprite(kCup))->setTexture("Images/gameplay/game/tools/tools_gz_2.png");
    tools_.at(kCup)->setMovable(true);
}

void WakeUpScene::drinkJuice() {
    sprite(kCup)->setVisible(false);
    perform("HomeDrink", [this] {
        zoom(kWholeRoom, kZoomSeconds);
        // The cup gets its earlier picture back while hidden, so it returns to the tray empty.
        kb::expect<Sprite>(sprite(kCup))->setTexture("Images/gameplay/game/tools/tools_gz_1.png");
        putBack(kCup);
        // The cup is the last tool, so the routine ends here instead of unlocking another.
        finishRoutine();
    });
}

void WakeUpScene::finishRoutine() {
    showDisplay(activity::hideBannerPlainly);
    find("tools_gjl_1")->run(act::moveBy(0.5f, {0, -100 * sizeScale}));
    HandBookService::getInstance()->unlock("Wake Up");
    progress().setMainLevelUp(GameDataService::kMorningHome);
}

void WakeUpScene::perform(const std::string& animation, std::function<void()> then) {
    girl_->playDressUpAnimation(animation);
    // The end time is asked for after the animation has been started, so that it belongs to this
    // one.
    run(act::after(girl_->getEndTime(), std::move(then)));
}

void WakeUpScene::wearForWork(const std::string& type) {
    girl_->changeDressUpItem(DressUpDataService::getInstance()->getUserDressUpItems("WorkBegin")[type]);
}

void WakeUpScene::zoom(float factor, float seconds) {
    // Drops any scaling still under way or waiting, so that the newest zoom wins. Factors do not
    // pile up: with a roomScale_ of 0.8, a close-up is 1.2 however often it is asked for.
    room_->stopAllActions();
    room_->run(act::scaleTo(seconds, roomScale_ * factor));
}

void WakeUpScene::setTorchLit(bool lit) {
    kb::find(sprite(kTorch), "light")->setVisible(lit);
}

void WakeUpScene::putBack(ToolNo no) {
    sprite(no)->setVisible(true);
    tools_.at(no)->scaleBackToOrigin();
}

void WakeUpScene::playParticle(ToolNo at) {
    // The stars start from the origin of the target's rect, not from its middle.
    burstStars(this, tools_.at(at)->getEndRect().origin);
    audio::playEffect("sound/good.mp3");
}

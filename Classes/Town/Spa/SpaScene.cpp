#include "Town/Spa/SpaScene.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/DisplayUILayer.h"
#include "Progress/GameDataService.h"
#include "Progress/HandBookService.h"
#include "RestPlace/Girl/GirlCharactor.h"
#include "RestPlace/Girl/GirlSlots.h"
#include "Toolkit/Guides/GameGuideLayer.h"
#include "Toolkit/Toolkit.h"
#include "Town/Home/HomeScene.h"
#include "Town/Home/ToolLooks.h"

using namespace engine;
using namespace spa;

KB_REGISTER_READER(SpaScene);
REGISTER_DEV_SCENE(SpaScene);
REGISTER_HANDBOOK_ENTRY("Spa", SpaScene, false);

namespace {

constexpr float kGirlScale = 1.16f;
constexpr int kOpaque = 255;
constexpr int kInHandZOrder = 1000;
constexpr char kGuideTimer[] = "guide";

// From a tool's arrival on the shelf to the next finger.
constexpr float kGuideDelay = 0.5f;
constexpr float kGuideDelayAfterSalt = 1.5f;
constexpr float kGuideDelayAfterRinse = 2;

// A vessel pours once its spout is this far above where the finger came down.
constexpr float kSaltLift = 50;
constexpr float kFlowerLift = 30;
constexpr float kPourAngle = 120;
constexpr float kPourSeconds = 0.5f;
constexpr float kDryingSeconds = 1;
constexpr int kLastAirFrame = 10;

// In the catalogue of her bath outfit.
constexpr int kHairType = 1;
constexpr int kDryHair = 0;
constexpr int kWetHair = 1;

void playPerfect() {
    audio::playEffect("sound/perfect.mp3");
}

void completeParticles(Node* node) {
    playPerfect();
    burstStars(node, node->contentSize().center());
}

}  // namespace

ActivityInfo SpaScene::activityInfo() const {
    return {.title = "Spa",
            .restart = scene,
            .place = HomeScene::scene,
            .sticker = kStikeezLocationSpaScene,
            .sharedNodes = {"BgPanel", "CharactorPanel"},
            .quittingUnlocks = true,
            .advancesAfterLeaving = true};
}

void SpaScene::advanceDay() {
    progress().setSubLevelUp(GameDataService::kEveningHome, 0);
}

void SpaScene::onFirstEntry() {
    fitBackground("ui_bg_spa_38");
    playAnimation("startAct", [this] { actionStart(); });
    guides_ = find<GameGuideLayer>("GameGuideLayer");
    air_ = kb::attachTimeline(this, "Ccs/Home/AirNode.csb");
    girl_ = find("CharactorPanel")->addChild(GirlCharactor::createSPACharactor(kGirlScale));
    // The first call only puts the foam in place, unseen.
    girl_->paopaoFadeIn({}, BathFoam::kShampoo);
    for (int step = 0; step < kStepCount; ++step) addTool(Step(step));
    onClick("nextButton", [this] { doneCallback(); });
}

void SpaScene::addTool(Step step) {
    const auto tool = kb::AutoBackMovableGameTool::createWithBaseNode(find(kTools[step].node));
    tool->setTag(kTools[step].tag);
    tool->setOnTouch([this, step](Widget*, TouchPhase phase) { startCallback(step, phase); });
    // The salts can be taken from the start; each of the others waits for its turn.
    tool->setTouchEnabled(step == kSalt);
    tools_[step] = tool.get();
    if (kTools[step].tinted) showToolWaiting(find(kTools[step].tinted), true);
}

void SpaScene::actionStart() {
    girl_->setAnimationByName(girl::kBathIdle, true);
    unlock(kSalt);
    // Every guide is made now and keeps these places: the shelves still to come already stand where they will be
    // used, only hidden.
    for (int step = 0; step < kStepCount; ++step) guideMove(Step(step));
    for (int step = kSalt + 1; step < kStepCount; ++step) guides_->hideGuide(kTools[step].guideKey);
}

void SpaScene::startCallback(Step step, TouchPhase phase) {
    if (phase == TouchPhase::Began) return pickUp(step);
    if (phase != TouchPhase::Moved) return letGo(step);
    if (!done_[step]) use(step);
    if (kTools[step].reach > 0) keepOnHose(step);
}

void SpaScene::pickUp(Step step) {
    kb::playTouchSound();
    unschedule(kGuideTimer);
    guides_->hideGuide(kTools[step].guideKey);
    breathAnimation(step, false);
    showInHand(step, true);
    tools_[step]->getBaseNode()->parent()->setZOrder(kInHandZOrder);
}

void SpaScene::use(Step step) {
    const Vec2 point = tools_[step]->getBaseNode()->worldPosition();
    switch (step) {
        case kSalt:
            return pourIfLifted(step, {0.3f, 0.3f}, kSaltLift, &SpaScene::pourSalt);
        case kFlower:
            return pourIfLifted(step, {0.5f, 0.2f}, kFlowerLift, &SpaScene::pourPetals);
        case kShampoo:
            return completeIf(girl_->paopaoFadeIn(point, BathFoam::kShampoo), step);
        case kLotion:
            return completeIf(girl_->paopaoFadeIn(point, BathFoam::kLotion), step);
        case kBodyRinse:
            return rinseBody(point);
        case kMask:
            return completeIf(girl_->paopaoFadeIn(point, BathFoam::kMask), step);
        case kMaskRinse:
            return completeIf(girl_->paopaoFadeOut(point, BathFoam::kMask), step);
        default:
            return blowDry(point);
    }
}

void SpaScene::letGo(Step step) {
    const float glideSeconds = tools_[step]->getAutoBackDuration();
    // The scoop is not back on the shelf before it has poured.
    if (step != kSalt || !done_[kSalt]) showInHand(step, false);
    if (step == kDryer) find("AirNode")->setOpacity(0);
    if (done_[step]) return moveOnFrom(step, glideSeconds);
    // The hand shower is the one tool whose finger shows only once.
    if (step != kBodyRinse) guideAfter(glideSeconds + kGuideDelay, step);
}

void SpaScene::showInHand(Step step, bool inHand) {
    const Tool& tool = kTools[step];
    if (tool.jet) setShown(tool.jet, inHand);
    if (!tool.icon) return;
    find(tool.node)->setOpacity(inHand ? kOpaque : 0);
    find(tool.icon)->setOpacity(inHand ? 0 : kOpaque);
}

void SpaScene::keepOnHose(Step step) {
    Node* shower = tools_[step]->getBaseNode();
    const Size picture = shower->contentSize();
    const float limit = kTools[step].reach * picture.height;
    if (shower->toWorld(picture.at({0.1f, 1})).y > limit) shower->setPositionY(limit);
}

/// The tool takes no further touches: a salt scoop picked up again after its pour would leave the shelf without its
/// picture. A drag under way goes on, and its release still arrives.
void SpaScene::markDone(Step step) {
    done_[step] = true;
    // The dryer's time can run out on the shelf, and the bath then ends with its next release.
    if (step != kDryer) tools_[step]->setTouchEnabled(false);
}

void SpaScene::completeIf(bool finished, Step step) {
    if (!finished) return;
    markDone(step);
    completeParticles(find("Panel_1"));
}

void SpaScene::pourIfLifted(Step step, Vec2 spout, float height, void (SpaScene::*pour)(Vec2)) {
    Node* vessel = tools_[step]->getBaseNode();
    const Vec2 point = vessel->toWorld(vessel->contentSize().at(spout));
    if (point.y - tools_[step]->touch().startLocation.y <= height * sizeScale) return;
    markDone(step);
    vessel->setOpacity(0);
    (this->*pour)(point);
}

/// A second picture of the vessel takes over from the one in the hand.
Action SpaScene::tipOverBath(const char* vessel, Vec2 from, float turnSeconds) {
    Node* picture = find(vessel);
    picture->setOpacity(kOpaque);
    picture->setPosition(from);
    const Vec2 overBath = find("FlowerPanel")->contentSize().at({0.6f, 0.4f});
    return act::on(picture, act::sequence(act::moveTo(0.4f, overBath), act::rotateBy(turnSeconds, -kPourAngle)));
}

void SpaScene::pourSalt(Vec2 from) {
    const auto dissolve = [this] {
        Node* heap = find("salt_0");
        const Vec2 lip(0.6f * heap->contentSize().width, 20 * sizeScale);
        kb::burstParticles(heap, "Particles/BathSalts.plist", lip)->setRotation(kPourAngle);
        heap->setCascadesOpacity(false);
        heap->run(act::fadeOut(0.2f));
        for (const char* water : {"spa_tool_yg_4_3", "spa_tool_yg_3_1"}) find(water)->run(act::fadeIn(0.3f));
    };
    run(act::sequence(tipOverBath("salt_brush_0", from, 0.6f), act::call(dissolve), act::after(kPourSeconds, [this] {
                          setShown("salt_brush_0", false);
                          showInHand(kSalt, false);
                          playPerfect();
                          unlock(kFlower);
                      })));
}

void SpaScene::pourPetals(Vec2 from) {
    const auto scatter = [this] {
        kb::burstParticles(this, "Particles/Huaban.plist", windowSize().at({0.5f, 0.35f}));
        find("spa_tool_flow_1_55")->run(act::fadeIn(kPourSeconds));
    };
    run(act::sequence(tipOverBath("flower_0", from, 0.5f), act::call(scatter), act::after(kPourSeconds, [this] {
                          playPerfect();
                          shampooPanelUp();
                      })));
}

void SpaScene::shampooPanelUp() {
    setShown("FlowerPanel", true);
    bringShelf("ShampooPanelAct", kShampoo);
}

void SpaScene::rinseBody(Vec2 point) {
    girl_->paopaoFadeOut(point, BathFoam::kLotion);
    const bool clean = girl_->paopaoFadeOut(point, BathFoam::kShampoo);
    if (clean) wearHair(kWetHair);
    completeIf(clean, kBodyRinse);
}

void SpaScene::blowDry(Vec2 point) {
    find("AirNode")->setOpacity(kOpaque);
    // One player for the air, started once: a new one at every move would pile up a player a frame and hold the air
    // at its first frame for as long as the dryer moves.
    if (!air_->isPlaying()) air_->playFrames(0, kLastAirFrame, true);
    if (!girl_->transformHair(point) || std::exchange(dryerStarted_, true)) return;
    run(act::after(kDryingSeconds, [this] {
        wearHair(kDryHair);
        completeIf(true, kDryer);
    }));
}

void SpaScene::wearHair(int style) {
    DressUpDataService& wardrobe = *DressUpDataService::getInstance();
    const DressUpType hair = wardrobe.getAllDressUpTypes("SPA").at(kHairType);
    girl_->changeDressUpItem(wardrobe.getAllDressUpItemsByType(hair, "SPA").at(style));
}

/// The tool of a finished step has been let go.
void SpaScene::moveOnFrom(Step step, float glideSeconds) {
    const Step next = Step(step + 1);
    switch (step) {
        case kSalt:
            showToolWaiting(find(kTools[next].tinted), false);
            return guideAfter(glideSeconds + kGuideDelayAfterSalt, next);
        case kFlower:
            return;
        case kBodyRinse:
            bringShelf("MaskPanelAct", next);
            return guideAfter(glideSeconds + kGuideDelayAfterRinse, next);
        case kDryer:
            tools_[step]->setTouchEnabled(false);
            return run(act::after(glideSeconds + 0.1f, [this] { finishBath(); }));
        default:
            unlock(next);
            return guideAfter(glideSeconds + kGuideDelay, next);
    }
}

void SpaScene::finishBath() {
    playAnimation("hideAnimation");
    activity::hideBanner();
    find<DisplayUILayer>("DisplayUILayer")->showDisplayLayer();
}

/// The top bar's next button, which is hidden, skips the rest of the bath.
void SpaScene::doneCallback() {
    skipped_ = true;
    unschedule(kGuideTimer);
    guides_->hideAll();
    for (Widget* tool : tools_) tool->setTouchEnabled(false);
    finishBath();
}

void SpaScene::offer(Step step) {
    const Tool& tool = kTools[step];
    if (tool.tinted) showToolWaiting(find(tool.tinted), false);
    setShown(tool.node, true);
    tools_[step]->setTouchEnabled(true);
    breathAnimation(step, true);
}

void SpaScene::unlock(Step step) {
    offer(step);
    nextToolParticles(find(kTools[step].onShelf()));
}

void SpaScene::bringShelf(const std::string& animation, Step first) {
    playAnimation(animation)->setEventCallback([this](const std::string& event) { onFrameEvent(event); });
    offer(first);
}

/// A shelf has arrived.
void SpaScene::onFrameEvent(const std::string& event) {
    if (event == "emitter") guideAfter(nextToolParticles(find(kTools[kShampoo].onShelf()))->duration(), kShampoo);
    if (event == "emitter_0") nextToolParticles(find(kTools[kMask].onShelf()));
}

void SpaScene::breathAnimation(Step step, bool on) {
    for (const char* name : {kTools[step].onShelf(), kTools[step].bowl}) {
        if (!name) continue;
        Node* picture = find(name);
        picture->stopAllActions();
        picture->setScale(1);
        if (on) picture->run(act::forever(act::sequence(act::scaleTo(0.3f, 1.2f), act::scaleTo(0.3f, 1))));
    }
}

void SpaScene::guideMove(Step step) {
    // A shelf that arrives after the bath was skipped would still call its finger, over the result and to a tool that
    // no longer answers.
    if (skipped_) return;
    const Tool& tool = kTools[step];
    const auto middleOf = [this](const char* name) { return find(name)->worldBoundingBox().center(); };
    guides_->showMoveGuide(middleOf(tool.onShelf()), middleOf(tool.guideTarget), tool.guideKey);
}

void SpaScene::guideAfter(float seconds, Step step) {
    unschedule(kGuideTimer);
    scheduleOnce(kGuideTimer, seconds, [this, step] { guideMove(step); });
}

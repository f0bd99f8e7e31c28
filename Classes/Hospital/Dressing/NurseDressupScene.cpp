/*
 * Dresses the nurse in three steps: comb, dress, cap. The girl slides in, and then the items on
 * the table become drag tools aimed at her head or body. A match locks the item and `putOn` plays
 * her animation, changes and saves the outfit, and sets a timer for `finish`, which brings out the
 * next step's items or, after the caps, the final display. The step constants tie items, outfit
 * types and animations together, and zooming for the comb is relative to the room's first scale.
 */
#include "Hospital/Dressing/NurseDressupScene.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/Effects.h"
#include "Progress/GameDataService.h"
#include "Progress/HandBookService.h"
#include "RestPlace/Girl/GirlCharactor.h"
#include "Town/WorkPlace/WorkPlaceMapScene.h"

using namespace engine;

// One stage of the dressing. Its items run from `firstItem` up to but not including `endItem`, and
// `endItem` is also the first item of the next stage.
struct DressingStep {
    int firstItem;
    int endItem;
    /// The place of its type in the catalogue.
    int outfitType;
    const char* girlAnimation;
    // The name under which the wait for the girl's animation is scheduled.
    const char* timer;
    /// What the table does once the girl has shown off the choice.
    const char* tableAnimation;
};

namespace {

constexpr char kTitle[] = "Dressing Room";
constexpr char kPlace[] = "WorkPlace";

// Items are numbered in the order of use: 0 is the comb, 1 to 4 are dresses and 5 to 8 caps. The
// same numbers are the tags on the table and the places in `itemTools`.
constexpr int kComb = 0;
constexpr int kFirstDress = 1;
constexpr int kFirstCap = 5;
constexpr int kItemCount = 9;

// The type places need not follow the order of the steps: hair comes first here but is third in
// the catalogue.
constexpr DressingStep kCombing{kComb, kFirstDress, 2, "DressUpTypeHair", "hair", "clothShow"};
constexpr DressingStep kDresses{kFirstDress, kFirstCap, 0, "DressUpTypeShirt", "cloth", "hatShow"};
constexpr DressingStep kCaps{kFirstCap, kItemCount, 1, "DressUpTypeHat", "hat", "tablehide"};

constexpr float kGirlScale = 0.6f;
constexpr float kEntranceSeconds = 0.4f;
constexpr float kIdleSeconds = 2.5f;

// From the girl's hips.
constexpr Rect kHead({-37.5f, 140}, {100, 50});
constexpr Rect kBody({-30, -110}, {60, 120});
constexpr Vec2 kHeadGuidePoint(-17.5f, 165);
constexpr Vec2 kBodyGuidePoint(0, 50);

constexpr float kCombingZoom = 1.5f;
constexpr float kCombTargetZoom = 2;
constexpr float kZoomSeconds = 0.3f;
constexpr int kZoomTag = 1;

/// From the corner of the comb's target.
constexpr Vec2 kParting(75, 50);
constexpr Vec2 kLeftStroke(-55.5f, -100);
constexpr Vec2 kRightStroke(77.5f, -100);
constexpr float kStrokeDownSeconds = 0.4f;
constexpr float kStrokeUpSeconds = 0.5f;

// Returns the constants themselves, not copies, since callers compare addresses to tell the steps
// apart.
const DressingStep& stepOf(int item) {
    return item >= kFirstCap ? kCaps : item >= kFirstDress ? kDresses : kCombing;
}

DressUpItem outfitItemOf(int item) {
    DressUpDataService& catalogue = *DressUpDataService::getInstance();
    const DressingStep& step = stepOf(item);
    const DressUpType type = catalogue.getAllDressUpTypes(kPlace).at(step.outfitType);
    // The place within a type counts from the step's first item: item 6 is a cap, and 6 - 5 makes
    // it the second of its type. The catalogue must list at least as many items as the step has.
    return catalogue.getAllDressUpItemsByType(type, kPlace).at(item - step.firstItem);
}

// Goes down and back twice, which takes 2 * (0.4 + 0.5) = 1.8 seconds and ends where it began, so
// another pair can follow from the same point.
Action twoStrokes(Vec2 down) {
    return act::repeat(act::sequence(act::moveBy(kStrokeDownSeconds, down * sizeScale),
                                     act::moveBy(kStrokeUpSeconds, down * -sizeScale)),
                       2);
}

std::string guideKey(int item) {
    return format("guide_%d", item);
}

}  // namespace

KB_REGISTER_READER(NurseDressupScene);
REGISTER_DEV_SCENE(NurseDressupScene);
REGISTER_HANDBOOK_ENTRY(kTitle, NurseDressupScene, false);

ActivityInfo NurseDressupScene::activityInfo() const {
    return {.title = kTitle,
            .restart = scene,
            .place = WorkPlaceMapScene::scene,
            .sticker = kStikeezLocationNurseDressupScene};
}

void NurseDressupScene::onFirstEntry() {
    fitBackground("qt_bg_3_1");
    // Kept before any zoom, as each later scale is a multiple of it.
    bgPanelScale = find("BgPanel")->scale();
    bringInGirl();
    playAnimation("combShow");
}

void NurseDressupScene::bringInGirl() {
    nurseGirl = find("BgPanel")->addChild(GirlCharactor::createNewWorkPlaceCharactor(kGirlScale));
    if (!nurseGirl) return;
    // She slides left by one window width. The tools wait for the end of the slide because their
    // targets are world positions that must be taken where she stands.
    nurseGirl->run(act::sequence(act::eased(ease::backOut, act::moveBy(kEntranceSeconds, {-windowSize().width, 0})),
                                 act::call([this] { initTools(); })));
    idleGuide_.start(find<GameGuideLayer>("GameGuideLayer"), kIdleSeconds, [this] { showMoveGuide(guideTool); });
}

void NurseDressupScene::initTools() {
    // An unseen layer on the girl that moves and scales with her, so the head's world box can be
    // measured at any zoom.
    headArea = nurseGirl->addChild(ColorLayer::create(kTransparent, kHead.size * sizeScale));
    headArea->setPosition(kHead.origin * sizeScale);
    const Node* table = find("ui_table");
    for (int item = 0; item < kItemCount; ++item) {
        itemTools.push_back(DragToRectTool::attach(table->childByTag(item), this, item, targetOf(stepOf(item))));
    }
    initGuide();
}

Rect NurseDressupScene::targetOf(const DressingStep& step) {
    if (&step == &kDresses) return {nurseGirl->toWorld(kBody.origin * sizeScale), kBody.size * sizeScale};
    // The room is zoomed while the comb is held, which takes her head to another place.
    Node* room = find("BgPanel");
    // The scale is set just for the measurement and put back before returning. Caps are measured
    // at the normal scale.
    if (&step == &kCombing) room->setScale(kCombTargetZoom * bgPanelScale);
    const Rect head = DragToRectTool::getWorldBoundingBox(headArea);
    room->setScale(bgPanelScale);
    return head;
}

void NurseDressupScene::initGuide() {
    for (int item = 0; item < kItemCount; ++item) {
        // Combs and caps point to the head, dresses to the body.
        const Vec2 goal = &stepOf(item) == &kDresses ? kBodyGuidePoint : kHeadGuidePoint;
        idleGuide_.layer()->showMoveGuide(itemTools[item]->getBaseNode()->worldPosition(),
                                          nurseGirl->toWorld(goal * sizeScale), guideKey(item));
    }
    // Showing each guide above registered it under its key; now they wait until `showMoveGuide`
    // asks for one.
    idleGuide_.layer()->hideAll();
}

void NurseDressupScene::showMoveGuide(int item) {
    idleGuide_.layer()->showGuide(guideKey(item));
}

void NurseDressupScene::pickTool(int item) {
    kb::playTouchSound();
    idleGuide_.interrupt();
    if (item == kComb) zoom(kCombingZoom, kZoomSeconds);
}

void NurseDressupScene::resetTool(int item, float duration) {
    audio::playEffect("sound/sub_button.mp3");
    idleGuide_.arm();
    // The room shrinks for as long as the comb takes to glide home.
    if (item == kComb) zoom(1, duration);
}

void NurseDressupScene::zoom(float factor, float seconds) {
    Node* room = find("BgPanel");
    // A pick soon after a release would otherwise leave two scalings running against each other.
    // The target is absolute, so an interrupted zoom leaves no error behind.
    room->stopAction(kZoomTag);
    room->run(act::scaleTo(seconds, factor * bgPanelScale).tagged(kZoomTag));
}

void NurseDressupScene::toolMatch(int item) {
    const DressingStep& step = stepOf(item);
    itemTools[item]->bLocked = true;
    // A hidden tool takes no touch, so there is no second choice.
    for (int other = step.firstItem; other < step.endItem; ++other) itemTools[other]->setVisible(false);
    // The comb stays in view for its strokes, and `combHair` calls `putOn` itself afterwards.
    // Other items vanish from the table and go on at once.
    if (item == kComb) return combHair();
    itemTools[item]->getBaseNode()->setVisible(false);
    putOn(item);
}

void NurseDressupScene::combHair() {
    audio::playEffect("sound/comb.mp3");
    Node* comb = itemTools[kComb]->getBaseNode();
    comb->setWorldPosition(itemTools[kComb]->getEndRect().origin + kParting * sizeScale);
    // Two strokes to the left and two to the right, 3.6 seconds in all; then the comb goes back,
    // the room zooms out and the hair changes.
    comb->run(act::sequence(twoStrokes(kLeftStroke), twoStrokes(kRightStroke), act::call([this] {
                                itemTools[kComb]->scaleBackToOrigin();
                                zoom(1, kZoomSeconds);
                                putOn(kComb);
                            })));
}

void NurseDressupScene::putOn(int item) {
    const DressingStep& step = stepOf(item);
    playParticle(itemTools[item]->getEndRect().origin);
    nurseGirl->playDressUpAnimation(step.girlAnimation);
    // The end time is read after the animation has started, so it belongs to this one. The step
    // may be held by reference because it is one of the constants that last for the whole program.
    scheduleOnce(step.timer, nurseGirl->getEndTime(), [this, &step] { finish(step); });
    const DressUpItem choice = outfitItemOf(item);
    nurseGirl->changeDressUpItem(choice);
    // Saves the choice as well as showing it, so it lasts beyond this scene's girl.
    DressUpDataService::getInstance()->setUserDressUpItem(choice, kPlace);
}

void NurseDressupScene::finish(const DressingStep& step) {
    // Caps are the last step, as their end equals the item count. No next items exist, so the
    // display follows the table's animation.
    if (step.endItem == kItemCount) {
        playAnimation(step.tableAnimation, [this] { showDisplay(); });
        return;
    }
    // The end of this step is the first item of the next: after combing it is 1, so the guide
    // points to the first dress and the dresses appear.
    guideTool = step.endItem;
    idleGuide_.arm();
    showItems(step, false);
    showItems(stepOf(guideTool), true);
    playAnimation(step.tableAnimation);
}

void NurseDressupScene::showItems(const DressingStep& step, bool shown) {
    // Works on the nodes on the table; `toolMatch` hides the tools separately to refuse touches.
    for (int item = step.firstItem; item < step.endItem; ++item) itemTools[item]->getBaseNode()->setVisible(shown);
}

void NurseDressupScene::playParticle(Vec2 position) {
    audio::playEffect("sound/good.mp3");
    kb::burstParticles(this, "Particles/StarsMagic.plist", position);
}

void NurseDressupScene::nextCallback() {
    activity::reportCompleted();
    kb::playTouchSound();
    // She is dressed for work even when she came from the handbook.
    if (progress().getCurrentSubLevel(GameDataService::kHospital) == 0) {
        progress().setSubLevelUp(GameDataService::kHospital, 0);
    }
    goOnWithTheDay();
}

void NurseDressupScene::advanceDay() {
    // The first patient's room opens without a reward.
    if (progress().getCurrentSubLevel(GameDataService::kHospital) != 1) return;
    progress().setNewMiniGame(GameDataService::kHospital, false);
    progress().setSubLevelUnlock(GameDataService::kHospital, true);
}

/*
 * Leads the treatment through three stages, each of which starts the next: spraying the flies,
 * swiping the sock off, and working on the sole with a tray of five tools. Spots are struck off
 * when a tool reaches them, and a stage or step ends when its list is empty. The two mini-scenes
 * leave their results in flags, which are acted on when this scene is back.
 */
#include "Hospital/Treatments/PreCureManScene.h"

#include "AppShell/AppShell.h"
#include "GamePlay/Clearing/NoseLaserScene.h"
#include "GamePlay/Handling.h"
#include "GamePlay/Mixing/MakeMedicineScene.h"
#include "Progress/HandBookService.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

KB_REGISTER_READER(PreCureManScene);
REGISTER_DEV_SCENE(PreCureManScene);
REGISTER_HANDBOOK_ENTRY("Smelly Foot", PreCureManScene, false);

namespace {

constexpr const char* kFlyLayout = "Ccs/WorkPlace/ScarNode/FlyNode.csb";
constexpr const char* kInjectorLayout = "Ccs/WorkPlace/ScarNode/InjectorNode.csb";

constexpr float kIdleSeconds = 2;
constexpr int kFlyCount = 3;
constexpr int kSockSwipes = 5;
constexpr int kHardSkinCount = 2;
constexpr int kPusCount = 3;
constexpr float kHeldFanScale = 1.8f;
constexpr float kSkinFadeSeconds = 3;
constexpr float kPusFadeSeconds = 1;
constexpr float kGuideSecondsAfterDraining = 5;

// The second move undoes the first, so the action can be repeated without drifting.
Action toAndFro(float seconds, Vec2 offset) {
    return act::sequence(act::moveBy(seconds, offset * sizeScale), act::moveBy(seconds, offset * -sizeScale));
}

void stun(Node* fly) {
    // The old actions have to go first, or they would move the fly along with the trembling, which
    // itself never ends.
    fly->stopAllActions();
    fly->run(act::forever(toAndFro(0.1f, {0, 5})));
}

void dropDead(Node* fly) {
    fly->stopAllActions();
    fly->setScaleY(-1);
    fly->run(act::sequence(act::moveBy(0.3f, {0, -500}), act::hide()));
    audio::playEffect("sound/virusDead3.mp3");
}

// One swing takes a second, so four keep the file at work for 4 seconds. The skin fades in 3, and
// is gone before the file stops.
Action scrubbing() {
    return act::sequence(act::show(), act::repeat(toAndFro(0.5f, {-25, 25}), 4), act::hide());
}

Action leapOffScreen(Size screen) {
    // The landing lies a full width beyond the right edge: on a screen of 1000 by 600 it is at
    // 2000, 300, after a leap 180 high.
    const Vec2 landing{2 * screen.width, screen.height / 2};
    return act::sequence(act::jumpTo(0.8f, landing, 0.3f * screen.height), act::delay(0.1f), act::hide());
}

}  // namespace

TreatmentScene::Plan PreCureManScene::plan() const {
    return {kManPatient, [] { return scene(); }, kStikeezLocationPreCureManScene, 4, kIdleSeconds};
}

void PreCureManScene::prepare() {
    for (int fly = 1; fly <= kFlyCount; ++fly) {
        kb::loopTimeline(find(format("FlyNode%d", fly)), kFlyLayout, format("fly%d", fly));
    }
    buzz_.start(this, "sound/fly.mp3");
}

void PreCureManScene::initPesticide() {
    // The flies are listed before the tool is set up, because both its moves and its guide ask
    // this list. They are the children with the tags 1 to 3.
    flies_ = Spots(find("PreNode"), kFlyCount);
    setUpLoneTool("plat", {.name = "pesticide", .onMove = by(&PreCureManScene::spray), .nextSpot = [this] {
                               return flies_.next();
                           }});
}

// Runs on the moves of the can, so most calls find no fly in reach. The fly that is found leaves
// the list at once and cannot be sprayed again while it dies. Fly 2 is killed with the animation
// "killFly2": it trembles when the can arrives, and falls when the work is over.
void PreCureManScene::spray(TrayTool& pesticide) {
    Node* fly = flies_.takeNear(pesticide.position());
    if (!fly) return;
    audio::playEffect("sound/spray.mp3");
    const Work kill{fly->name(), format("killFly%d", fly->tag()), kCalmly, [fly] { stun(fly); }};
    work(pesticide, kill, [this, fly, &pesticide] {
        dropDead(fly);
        patient_->resetEyes();
        afterSpraying(pesticide);
    });
}

void PreCureManScene::afterSpraying(TrayTool& pesticide) {
    // While flies are left, the can goes back to the player. After the last one its tray leaves,
    // and the sock can be pulled without waiting for that.
    if (!flies_.allDone()) return giveBack(pesticide);
    buzz_.stop();
    celebrate();
    changeTray("pesticideBack", {});
    initSock();
}

void PreCureManScene::initSock() {
    // Set before the guide is armed, because `showMoveGuide` chooses the sock's finger by this
    // flag.
    pullingSock_ = true;
    hearSwipes(find("sock"), std::bind_front(&PreCureManScene::getTouchDir, this))
        ->setTouchBeginCallback(kb::playTouchSound);
    idleGuide_.arm();
}

void PreCureManScene::getTouchDir(KBTouchDirectionTool::TouchDirection direction, KBTouchDirectionTool*) {
    if (!pullingSock_ || direction != KBTouchDirectionTool::Up) return;
    auto* sock = find<Sprite>("sock");
    // Swipes 1 to 4 put on the pictures "twz_2" to "twz_5", and the fifth pulls the sock off.
    // Swipes in other directions do not count.
    if (++sockSwipes_ < kSockSwipes) {
        sock->setTexture(toolPicture(format("twz_%d", sockSwipes_ + 1)));
        audio::playEffect("sound/ok.mp3");
        return;
    }
    // The sock still hears swipes while it flies away, and this flag keeps them from starting the
    // cure a second time.
    pullingSock_ = false;
    idleGuide_.layer()->hideAll();
    flyAway(sock);
    changeTray("popTool", [this] { initCure(); });
    audio::playEffect("sound/full_game_out.mp3");
}

void PreCureManScene::showMoveGuide() {
    if (!pullingSock_) return TreatmentScene::showMoveGuide();
    showSockGuide();
}

void PreCureManScene::showSockGuide() {
    showSwipeGuide(find("sock")->worldPosition(), {0, 1}, "sockGuide");
}

void PreCureManScene::initCure() {
    letSmellRise();
    // The spots are gathered before the tray is set up, since its rows work on these lists.
    initScars();
    const auto whoosh = [] { audio::playEffect("sound/steam.mp3"); };
    const std::vector<Row> tools = {
        {.name = "fan",
         .target = "smellRect",
         .held = {.scale = kHeldFanScale},
         .onMatch = workOnce({.spot = "fanOnTarget",
                              .animation = "fanWork",
                              .approach = kCalmly,
                              .onArrival = whoosh,
                              .eyes = Eyes::Stay})},
        {.name = "cuodao", .target = "foot", .onMove = by(&PreCureManScene::file)},
        laserRow(
            "kuilanRect", [this] { openOver<NoseLaserScene>(this); }, noseCleared_, [this] { clearNose(); }),
        {.name = "zhentong",
         .target = "foot",
         .onMatch = by(&PreCureManScene::drain),
         .nextSpot = [this] { return pusSpots_.next(); }},
        {.name = "shuazi",
         .target = "foot",
         .onPick = by(&PreCureManScene::pickBrush),
         .onMatch = by(&PreCureManScene::paint),
         .onReturn = by(&PreCureManScene::backFromMedicine)},
    };
    setUpTray("plat2", tools);
}

void PreCureManScene::initScars() {
    hardSkin_ = Spots(find("skinNode"), kHardSkinCount);
    pusSpots_ = Spots(find("nongNode"), kPusCount);
}

void PreCureManScene::letSmellRise() {
    Node* smell = find("smellNode");
    smell->setVisible(true);
    // The two clouds swing in opposite directions, a second out and a second back.
    smell->childByTag(1)->run(act::forever(toAndFro(1, {50, 0})));
    smell->childByTag(2)->run(act::forever(toAndFro(1, {-50, 0})));
}

void PreCureManScene::file(TrayTool& file) {
    // Each patch of hard skin can be taken once, however long the file stays near it.
    Node* skin = hardSkin_.takeNear(file.position());
    if (!skin) return;
    // Ends the work on one patch. The patch was struck off at the start, so after the second one
    // the list is empty and the step is finished; after the first, the file is unlocked for the
    // other. It is copied into the callbacks below, because they run after this method has
    // returned.
    const auto putBack = [this, &file] {
        file.node()->setVisible(true);
        file.growBack();
        // No finger comes back for the second skin: it is filed as the first was.
        hardSkin_.allDone() ? finishStep(Eyes::Stay) : file.unlock();
    };
    file.glideTo(skin->worldPosition(), kCalmly, [this, &file, skin, putBack] {
        file.node()->setVisible(false);
        Node* atWork = find("cuodaoOnTarget");
        atWork->setWorldPosition(skin->worldPosition());
        atWork->run(act::sequence(scrubbing(), act::call(putBack)));
        skin->run(act::fadeOut(kSkinFadeSeconds));
        audio::playEffect("sound/comb.mp3");
    });
}

void PreCureManScene::clearNose() {
    celebrate();
    unlockNextTool();
    setShown("kuilanRect", false);
}

void PreCureManScene::drain(TrayTool& injector) {
    // The injector has to lie within the spot itself, not just near it. Anywhere else on the foot
    // this does nothing.
    const Node* spot = pusSpots_.takeAt(injector.position());
    if (!spot) return;
    injector.lock();
    injector.node()->setVisible(false);
    Node* atWork = find("InjectorNode");
    // The working injector starts where the held one was hidden, so the change does not show, and
    // then moves to the spot.
    atWork->setWorldPosition(injector.position());
    // The picture is looked up now, by the spot's tag: spot 2 has "nong_2". It fades while the
    // shot plays, and `afterDraining` waits for the end of the shot.
    const auto shoot = [this, &injector, atWork, pus = find(format("nong_%d", spot->tag()))] {
        kb::playTimeline(atWork, kInjectorLayout, "shot", [this, &injector] { afterDraining(injector); });
        pus->run(act::fadeOut(kPusFadeSeconds));
    };
    const Action approach = act::moveTo(kCalmly.seconds, handling::placeOf(spot, atWork));
    atWork->run(act::sequence(act::show(), approach, act::call(shoot)));
}

void PreCureManScene::afterDraining(TrayTool& injector) {
    const auto comeBackEmpty = [&injector](Node& atWork) {
        kb::playTimeline(&atWork, kInjectorLayout, "empty");
        injector.node()->setVisible(true);
    };
    // The leap takes 0.9 seconds in all, and the lines below do not wait for it. The tray's
    // injector is already given back or done with by then, but becomes visible when the leap is
    // over.
    find("InjectorNode")->run(act::sequence(leapOffScreen(contentSize()), act::callWithNode(comeBackEmpty)));
    if (pusSpots_.allDone()) {
        celebrate();
        audio::playEffect("sound/good.mp3");  // Once with the stars, and once for the last of the pus.
        unlockNextTool();
    } else {
        giveBack(injector);
        audio::playEffect("sound/ok.mp3");
    }
    idleGuide_.armFor(kGuideSecondsAfterDraining);
    injector.growBack();
}

void PreCureManScene::pickBrush(TrayTool& brush) {
    // Before the medicine is made, picking the brush opens the mixing scene instead, and dragging
    // is off until `backFromMedicine`. Afterwards the brush is picked up like any other tool.
    if (medicineMade_) return brush.wear({.opacity = 255});
    brush.drag()->setBEnable(false);
    openOver<MakeMedicineScene>(this);
}

void PreCureManScene::backFromMedicine(TrayTool& brush) {
    // A skip ends the treatment here. Otherwise the brush can be dragged again, and coming back
    // without medicine leaves "green" hidden, so the next pick opens the mixing scene once more.
    if (medicineSkipped_) {
        celebrate();
        return leaveForFootTest();
    }
    brush.drag()->setBEnable(true);
    setShown("green", medicineMade_);
}

void PreCureManScene::paint(TrayTool& brush) {
    // The last step: the treatment ends when the animation has played, not when the brush is let
    // go.
    work(brush, {"shuaziOnTarget", "useMedicine", kCalmly}, [this] {
        audio::playEffect("sound/good.mp3");
        endTreatment(Eyes::Stay);
    });
}

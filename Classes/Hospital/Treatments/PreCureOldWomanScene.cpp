/*
 * Takes the old woman's foot through two trays: tweezers and shower on the first, then cotton,
 * dropper, plaster, suture and bandage on the second. A step that is done offers the next tool,
 * and the last fade of the sand changes the tray. The dropper depends on a mini-scene, whose
 * result arrives as a flag and is read when this scene runs again. The bandage ends as a swipe
 * game: while bandage_ is set, swipes on the roll do the winding, and the fourth accepted one ends
 * the treatment.
 */
#include "Hospital/Treatments/PreCureOldWomanScene.h"

#include "AppShell/AppShell.h"
#include "GamePlay/Handling.h"
#include "GamePlay/Mixing/MakeMedicineScene.h"
#include "Progress/HandBookService.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

KB_REGISTER_READER(PreCureOldWomanScene);
REGISTER_DEV_SCENE(PreCureOldWomanScene);
REGISTER_HANDBOOK_ENTRY("Splinter Trouble", PreCureOldWomanScene, false);

namespace {

constexpr const char* kDropLayout = "Ccs/WorkPlace/ScarNode/DropMedicineNode.csb";
/// The plasters that the splinters' wounds take, in their places.
constexpr const char* kWounds = "cktOnTargetNode";

constexpr int kSplinterCount = 2;
constexpr int kSplinterScar = 1;
constexpr int kSandCount = 4;
constexpr float kSandFadeSeconds = 1;
/// How far left of the shower its water lands, in widths of the shower.
constexpr float kWaterOffset = 0.15f;
constexpr int kWoundCount = 2;
constexpr float kDropperTilt = 30;
constexpr Approach kDropperApproach{0.6f};
constexpr int kDropCount = 4;
constexpr float kDropSeconds = 0.3f;
constexpr int kWindings = 4;

}  // namespace

TreatmentScene::Plan PreCureOldWomanScene::plan() const {
    return {kOldWomanPatient, [] { return scene(); }, kStikeezLocationPreCureOldWomanScene, 4};
}

void PreCureOldWomanScene::initTools() {
    auto* splinters = initScar<NeedleScarNode>("shellScar", kSplinterCount, kSplinterScar, nullptr);
    sand_ = Spots(find("sandNode"), kSandCount);
    sandLeft_ = kSandCount;
    // The shower does its work in onMove. It has no onMatch, so its target only gives the guide a
    // place to lead to.
    const std::vector<Row> tools = {
        tweezers_.row(this, kLayout, splinters, [this] { afterSplinters(); }),
        {.name = "shower",
         .target = "showerRect",
         .onPick = [this](TrayTool&) { setWaterRunning(true); },
         .onMove = by(&PreCureOldWomanScene::rinse),
         .onReset = [this](TrayTool&) { setWaterRunning(false); }},
    };
    setUpTray("plat", tools);
}

void PreCureOldWomanScene::afterSplinters() {
    celebrate("patient");
    patient_->happy();
    unlockNextTool();
    idleGuide_.armFor(kPromptSeconds);
}

// Spray and sound switch together. It may be told to stop twice: afterRinsing stops the water, and
// then closing the tray sends a shower that is still held home, whose onReset stops it again.
void PreCureOldWomanScene::setWaterRunning(bool running) {
    setShown("waterParticle", running);
    running ? waterSound_.start(this, "sound/shower.mp3") : waterSound_.stop();
}

void PreCureOldWomanScene::rinse(TrayTool& shower) {
    // With a content width of 200 the water lands 30 to the left of the shower's position.
    const Vec2 water = shower.position() - Vec2(kWaterOffset * shower.node()->contentSize().width, 0);
    if (Node* spot = sand_.takeNear(water)) {
        spot->run(act::sequence(act::fadeOut(kSandFadeSeconds), act::call([this] { afterRinsing(); })));
    }
}

void PreCureOldWomanScene::afterRinsing() {
    // Called once per faded spot. With four spots the first three calls return here, so the tray
    // does not change while the last sand is still to be seen.
    if (--sandLeft_ > 0) return;
    setWaterRunning(false);
    praise("foot", Eyes::Stay);
    idleGuide_.arm();
    changeTray("popTool", [this] { initCure(); });
}

void PreCureOldWomanScene::initCure() {
    undosed_ = unplastered_ = Spots(find(kWounds), kWoundCount);
    const std::vector<Row> tools = {
        cottonRow("mianqiuOnTarget"),
        // Until the medicine is made, the dropper's finger leads to the wounds as a whole, as the plaster's does.
        {.name = "medicine_2",
         .target = kWounds,
         .restsLate = true,
         .onPick = by(&PreCureOldWomanScene::pickDropper),
         .onMove = by(&PreCureOldWomanScene::dose),
         .onReturn = by(&PreCureOldWomanScene::backFromMedicine),
         .nextSpot = [this] { return medicineMade_ ? undosed_.next() : find(kWounds); }},
        {.name = "chuangketie",
         .target = kWounds,
         .held = {.opacity = 255},
         .restsLate = true,
         .onMove = by(&PreCureOldWomanScene::stick)},
        sutureRow("daokou"),
        {.name = "bengdai", .target = "ziyaoshui", .onMatch = by(&PreCureOldWomanScene::startWinding)},
    };
    setUpTray("plat2", tools);
}

void PreCureOldWomanScene::pickDropper(TrayTool& dropper) {
    // The row gives no held look, so the filled picture and the tilt come from here, and only once
    // there is medicine.
    if (medicineMade_) return dropper.wear({.picture = toolPicture("tj_3"), .rotation = kDropperTilt});
    // Without medicine the pick opens the mini-scene instead of starting a drag, and the dropper
    // stays off until backFromMedicine.
    dropper.drag()->setBEnable(false);
    openOver<MakeMedicineScene>(this);
}

void PreCureOldWomanScene::backFromMedicine(TrayTool& dropper) {
    // A return without a skip covers both the finished medicine and a mini-scene left early: the
    // dropper can be picked again, and pickDropper tells the two apart. After a skip the wounds
    // stay undosed, the dropper is locked and the plaster is offered.
    if (!medicineSkipped_) return dropper.drag()->setBEnable(true);
    dropper.lock();
    playParticle();
    unlockNextTool();
}

void PreCureOldWomanScene::dose(TrayTool& dropper) {
    const Node* wound = undosed_.takeAt(dropper.position());
    if (!wound) return;
    // From there its tilted tip hangs over the wound.
    const Size size = dropper.node()->contentSize();
    // A dropper of 60 by 100 stops 30 to the right of the wound and 100 above it. kDropperApproach
    // names no rotation, so glideTo keeps the tilt.
    const Vec2 above = wound->worldPosition() + Vec2(size.width / 2, size.height);
    dropper.glideTo(above, kDropperApproach, [this, &dropper] { drip(dropper); });
}

void PreCureOldWomanScene::drip(TrayTool& dropper) {
    // Four sounds with 0.3 seconds after each run beside the timeline, but it is the timeline's
    // end that sends the dropper home.
    run(act::repeat(act::sequence(handling::sound("sound/drop.mp3"), act::delay(kDropSeconds)), kDropCount));
    kb::playTimeline(find("drop"), kDropLayout, "drop", [this, &dropper] {
        dropper.glideHome();
        // The next step waits until the glide is over, so the dropper cannot be picked while it is
        // on its way.
        run(act::after(dropper.drag()->getAutoBackDuration(), [this, &dropper] { afterDosing(dropper); }));
    });
}

// The dropper is held back by its lock, which the way home does not touch as it does `bEnable`.
void PreCureOldWomanScene::afterDosing(TrayTool& dropper) {
    if (!undosed_.allDone()) return giveBack(dropper);
    celebrate();
    unlockNextTool();
}

void PreCureOldWomanScene::stick(TrayTool& plaster) {
    Node* applied = unplastered_.takeNear(plaster.position());
    if (!applied) return;
    // The plaster turns to the angle of the hidden one in the layout, so that nothing seems to
    // jump when the one replaces the other.
    plaster.glideTo(applied->worldPosition(), {kCalmly.seconds, applied->rotation()}, [this, &plaster, applied] {
        applied->setVisible(true);
        plaster.growBack();
        // After the last wound the plaster keeps the lock from glideTo.
        if (unplastered_.allDone()) return finishStep(Eyes::Stay);
        // No finger comes back for the second: it goes where the first went.
        plaster.unlock();
        audio::playEffect("sound/ok.mp3");
    });
}

void PreCureOldWomanScene::startWinding(TrayTool& bandage) {
    Node* roll = find("bengdaiOnTarget");
    bandage.glideTo(roll->worldPosition(), kQuickly, [this, &bandage, roll] {
        // From here on showMoveGuide shows a swipe on the roll instead of the way from the tray.
        bandage_ = &bandage;
        bandage.node()->setVisible(false);
        roll->setVisible(true);
        hearSwipes(roll, std::bind_front(&PreCureOldWomanScene::getTouchDir, this));
        idleGuide_.arm();
    });
}

void PreCureOldWomanScene::getTouchDir(KBTouchDirectionTool::TouchDirection direction, KBTouchDirectionTool*) {
    idleGuide_.layer()->hideAll();
    // A swipe the wrong way hides the finger but winds nothing.
    if (direction != (windsToTheRight() ? KBTouchDirectionTool::Right : KBTouchDirectionTool::Left)) return;
    wind();
    // wind has already counted this swipe: after 1, 2 and 3 the roll waits for the next, and at 4
    // it gives way to the tool again.
    if (swipes_ < kWindings) {
        playParticle();
        audio::playEffect("sound/ok.mp3");
        idleGuide_.arm();
        return;
    }
    setShown("bengdaiOnTarget", false);
    bandage_->node()->setVisible(true);
    std::exchange(bandage_, nullptr)->growBack();
    endTreatment();
}

void PreCureOldWomanScene::wind() {
    // Counted first, because the tags and the posNode names start at 1. The first swipe shows
    // winding 1 and moves the roll to posNode1; the count is then odd, so the roll is mirrored for
    // the swipe to the left.
    ++swipes_;
    Node* windings = find("bengDaiNode");
    windings->childByTag(swipes_)->setVisible(true);
    Node* roll = find("bengdaiOnTarget");
    roll->setPosition(handling::placeOf(kb::find(windings, format("posNode%d", swipes_)), roll));
    roll->setScaleX(windsToTheRight() ? 1 : -1);
    setShown("ziyaoshui", false);
}

void PreCureOldWomanScene::showMoveGuide() {
    if (!bandage_) return TreatmentScene::showMoveGuide();
    // The count in the key gives each winding a guide key of its own, from bengdaiTouch0 to
    // bengdaiTouch3.
    showSwipeGuide(find("bengdaiOnTarget")->worldPosition(), {windsToTheRight() ? 1.f : -1.f, 0},
                   format("bengdaiTouch%d", swipes_));
}

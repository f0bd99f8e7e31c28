/*
 * Treats the foot with two trays: tweezers and a tissue first, then five more tools, set up when
 * the second tray has come in. The red points take two kinds of input, the ointment while they are
 * red and the bare finger once they are green. `finish` hears the end of both rounds, and moves on
 * after the second.
 */
#include "Hospital/Treatments/PreCureOldManScene.h"

#include "AppShell/AppShell.h"
#include "GamePlay/Clearing/MouthLaserScene.h"
#include "Progress/HandBookService.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

KB_REGISTER_READER(PreCureOldManScene);
REGISTER_DEV_SCENE(PreCureOldManScene);
REGISTER_HANDBOOK_ENTRY("Prickly Foot", PreCureOldManScene, false);

namespace {

constexpr const char* kVaccineLayout = "Ccs/WorkPlace/ScarNode/InjectorNode2.csb";

constexpr int kNeedleCount = 2;
constexpr int kNeedleScar = 1;
constexpr int kRedPointCount = 2;
constexpr int kRedPointsScar = 3;
/// How far above the tube's middle the ointment comes out, in heights of the tube.
constexpr float kNozzleOffset = 0.4f;
constexpr float kRubReach = 25;
constexpr float kHeldVaccineScale = 1.5f;
constexpr Approach kPlasterApproach{0.2f, 25};

}  // namespace

TreatmentScene::Plan PreCureOldManScene::plan() const {
    return {kOldManPatient, [] { return scene(); }, kStikeezLocationPreCureOldManScene, 2};
}

void PreCureOldManScene::initTools() {
    auto* needles = initScar<NeedleScarNode>("toothScar", kNeedleCount, kNeedleScar, this);
    const std::vector<Row> tools = {
        tweezers_.row(this, kLayout, needles, [this] { afterNeedles(); }),
        {.name = "tissue",
         .target = "tissueOnTarget",
         .held = {.opacity = 255},
         .restsLate = true,
         .onMatch = by(&PreCureOldManScene::wipe)},
    };
    setUpTray("plat", tools);
}

void PreCureOldManScene::afterNeedles() {
    finishStep(Eyes::Stay);
    idleGuide_.armFor(kPromptSeconds);
}

void PreCureOldManScene::wipe(TrayTool& tissue) {
    work(tissue, {"tissueOnTarget", "useTissue"}, [this] {
        praise("patient");
        idleGuide_.arm();
        // The second tray is filled in the callback, when its animation is over.
        changeTray("popTool", [this] { initCure(); });
    });
}

void PreCureOldManScene::initCure() {
    // Comes first, because the touch listener and the ointment's row both use `redPoints_`.
    redPoints_ = initScar<RedPointsScarNode>("redPointNode", kRedPointCount, kRedPointsScar, this);
    hearRubbing();
    const auto openLaser = [this] { openOver<MouthLaserScene>(this); };
    const std::vector<Row> tools = {
        cottonRow("mianqiuOnTarget"),
        laserRow("jiguangCheckRect", openLaser, mouthCleared_, [this] { clearMouth(); }),
        {.name = "yaogao",
         .held = {toolPicture("yg_2")},
         .onMove = by(&PreCureOldManScene::salve),
         .nextSpot = [this] { return nextPoint(); }},
        {.name = "yimiao",
         .target = "injectorOnTarget",
         .held = {.scale = kHeldVaccineScale},
         .onMove = by(&PreCureOldManScene::vaccinate)},
        {.name = "chuangketie",
         .target = "cktOnTarget",
         .held = {.opacity = 255},
         .restsLate = true,
         .onMatch = by(&PreCureOldManScene::stick)},
    };
    setUpTray("plat2", tools);
}

void PreCureOldManScene::clearMouth() {
    playParticle();
    unlockNextTool();
}

void PreCureOldManScene::salve(TrayTool& ointment) {
    // The point that treats is the nozzle, not the middle of the tube: for a tube 100 high it lies
    // 40 above.
    const float nozzle = kNozzleOffset * ointment.node()->contentSize().height;
    redPoints_->fadePointsInRect(ointment.position() + Vec2(0, nozzle));
    // The call above turns the state to green when it covers the last red point. The tube has to
    // go at that moment, since further moves of it would rub the green points away.
    if (!isRubbing()) return;
    ointment.retire();
    playParticle(ointment.row().name);
}

void PreCureOldManScene::hearRubbing() {
    const auto began = [this](const Touch&) {
        if (isRubbing()) kb::playTouchSound();
        // A touch is taken up only while there is something to rub, and is otherwise left alone.
        return isRubbing();
    };
    const auto moved = [this](const Touch& touch) {
        // Asked again on each move, because the last point can vanish while the finger is still
        // down.
        if (!isRubbing()) return;
        redPoints_->fadePointsInRect(touch.location);
        idleGuide_.interrupt();
    };
    // Letting go brings no finger back: the next one comes when the last green point is gone.
    redPoints_->addTouchListener({.began = began, .moved = moved});
}

// The number can be ignored, since the needles' node never reports an end and both calls come from
// the red points. Their state has changed before the call: after the last red point the rubbing
// begins, and after the last green one the step is over.
void PreCureOldManScene::finish(int) {
    if (isRubbing()) return idleGuide_.arm();
    redPoints_->setVisible(false);
    finishStep();
}

Node* PreCureOldManScene::nextPoint() const {
    const std::string name = redPoints_->getGuideNodeName();
    // No point is left once the last one is struck off, even while it is still fading.
    return name.empty() ? nullptr : redPoints_->find(name);
}

void PreCureOldManScene::showMoveGuide() {
    if (!isRubbing()) return TreatmentScene::showMoveGuide();
    if (const Node* point = nextPoint()) {
        // The finger rubs sideways across the point: at a scale of 1, a point at x 400 is rubbed
        // from 375 to 425.
        const Vec2 reach{kRubReach * sizeScale, 0};
        idleGuide_.layer()->showMoveGuide(point->worldPosition() - reach, point->worldPosition() + reach,
                                          point->name());
    }
}

void PreCureOldManScene::vaccinate(TrayTool& vaccine) {
    Node* atWork = find("injectorOnTarget");
    // Runs on the moves of the vaccine, and does nothing until it comes near the mark.
    if (!Spots::isNear(*atWork, vaccine.position())) return;
    // Runs at the end of the shot and swaps the two injectors back before the step is finished. It
    // is copied into the callback, which outlives this method.
    const auto putBack = [this, &vaccine, atWork] {
        atWork->setVisible(false);
        vaccine.node()->setVisible(true);
        vaccine.growBack();
        finishStep(Eyes::Stay);
    };
    // The held vaccine glides to the mark before the working one replaces it, so that the change
    // happens in place.
    vaccine.glideTo(atWork->worldPosition(), kCalmly, [&vaccine, atWork, putBack] {
        vaccine.node()->setVisible(false);
        atWork->setVisible(true);
        kb::playTimeline(atWork, kVaccineLayout, "shot", putBack);
    });
}

void PreCureOldManScene::stick(TrayTool& plaster) {
    Node* applied = find("cktOnTarget");
    // The plaster on the foot appears when the held one has arrived, and with that the treatment
    // ends.
    plaster.glideTo(applied->worldPosition(), kPlasterApproach, [this, &plaster, applied] {
        plaster.node()->setVisible(false);
        applied->setVisible(true);
        endTreatment(Eyes::Stay);
    });
}

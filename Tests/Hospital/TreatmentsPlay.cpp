/*
 * Plays the four treatments from their first step to the foot test, or in stretches that let a
 * test stop at a mini-scene on the way. Tool steps share one path: waitForTool holds until the
 * tool is free, carryTool picks it up and takes it to its goal, and useTool also lets go. The play
 * functions string such steps together in the order in which the tools become free, so leaving one
 * out makes a later wait fail. Screenshots are taken along the way.
 */
#include "Tests/Hospital/TreatmentsPlay.h"

#include "GamePlay/XRay/FootXRayScene.h"
#include "Hospital/FootTest/FootTestScene.h"
#include "Hospital/Treatments/PreCureManScene.h"
#include "Hospital/Treatments/PreCureOldManScene.h"
#include "Hospital/Treatments/PreCureOldWomanScene.h"
#include "Hospital/Treatments/PreCureWomanScene.h"
#include "Tests/GamePlay/MiniScenesPlay.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

// The length of the swipes for the straps, the shoe, the sock and the bandage.
constexpr float kSwipe = 80;
constexpr int kStitches = 4;

std::string numbered(const std::string& name, int number) {
    return name + std::to_string(number);
}

/// Uses the tool, and takes a picture of it at work: an animation in motion that has no resting point to wait for, so
/// the picture is taken that long after the tool is let go.
void showTool(const std::string& tool, const std::string& goal, const std::string& picture, float seconds = 0.8f) {
    useTool(tool, goal);
    wait(seconds);
    screenshot(picture);
}

/// Until the tweezers hold the needle that they pulled, over the dish that came up for it.
void waitForDish() {
    // Child 1 of the tweezers is the needle they hold, and shows only while they hold one.
    waitUntil([] { return node("niezi").childByTag(1)->isVisible(); }, "the tweezers to hold the needle");
    waitUntilStill("tray");
}

/// Until the needle that was let go last lies on its mark in the dish.
void waitUntilNeedleLands() {
    // The needle let go last is the dish's last child, and child 1 is the mark for the second
    // needle. The first needle goes to mark 2, so this wait suits only the second.
    const Node& dish = node("tray");
    const Node& needle = *dish.children().back();
    waitUntil([&] { return needle.position().distanceTo(dish.childByTag(1)->position()) < 0.1f; },
              "the needle to land in the dish");
}

void pullNeedles(const std::string& patient) {
    for (int needle : {1, 2}) {
        // Nothing waits for the first needle to land, because carryTool itself waits until the
        // tweezers are free again.
        carryTool("niezi", numbered("needle", needle));
        waitForDish();
        if (needle == 1) screenshot(patient + "-tweezers");
        moveTo(node("tray").worldPosition());
        release();
    }
    waitUntilNeedleLands();
    screenshot(patient + "-dish");
}

void stitch(const std::string& patient) {
    // Makes stitches 1 to 3; the fourth is left to showTool, so that the picture shows the last
    // one being made.
    for (int made = 1; made < kStitches; ++made) useTool("fengzhen", "daokou");
    showTool("fengzhen", "daokou", patient + "-suture", 0.5f);
}

void makeMedicineFor(const std::string& tool) {
    waitForTool(tool);
    // Tapped, not carried: as long as its medicine is not made, the tool opens the mixing scene.
    tap(grip(tool));
    playMedicine();
}

void seeOff(const std::string& patient) {
    // About two seconds lie between the last step and the curtain, and the picture of the cured
    // patient has to be taken within them.
    waitUntil(isTreatmentOver, "the treatment's end");
    screenshot(patient + "-cured");
    waitFor<FootTestScene>();
}

}  // namespace

// The point pressed is the tool's own position either way. Only the node that is expected there
// differs: the tool's picture if it shows, otherwise its parent, named as taken by the tool.
Target grip(const std::string& tool) {
    Node& picture = node(tool);
    const Vec2 at = picture.worldPosition();
    if (isOnScreen(&picture)) return pointOn(&picture, at);
    return pointOn(Target(picture.parent()).takenBy(tool), at);
}

// Looks at the direct children only, and gives the first drag tool among them. Tests that cannot
// count on the picture being there ask find for it first.
DragToRectTool* toolOn(const std::string& tool) {
    for (const Ref<Node>& child : node(tool).children()) {
        if (auto* drag = dynamic_cast<DragToRectTool*>(child.get())) return drag;
    }
    return nullptr;
}

void waitForTool(const std::string& tool) {
    // Looks the tool up anew at each try, since its tray may be set up during the wait. Being
    // enabled is not enough: a tool can be enabled and still locked while its last use plays.
    const auto isFree = [&] {
        const DragToRectTool* drag = toolOn(tool);
        return drag && drag->isShown() && drag->isEnabled() && drag->getBEnable() && !drag->bLocked;
    };
    waitUntil(isFree, "the tool " + tool);
}

void carryTool(const std::string& tool, const std::string& goal) {
    waitForTool(tool);
    press(grip(tool));
    // If the press went to something else, the moves that follow would do nothing and a later wait
    // would fail for no visible reason. Failing here names the cause.
    if (!toolOn(tool)->isHeld()) fail("something covers the tool " + tool);
    moveTo(node(goal).worldPosition());
}

void useTool(const std::string& tool, const std::string& goal) {
    carryTool(tool, goal);
    release();
}

// The end is read from the timer that the treatment schedules after its last step. It turns false
// again once that timer has fired, so a caller has to ask in time.
bool isTreatmentOver() {
    const TreatmentScene* treatment = find<TreatmentScene>();
    return treatment && treatment->isScheduled("delayPop");
}

void takeWomansShoeOff() {
    waitFor<PreCureWomanScene>();
    waitUntilStill(node("beltNode").childByTag(1));
    screenshot("woman-01-shoe");
    for (int strap : {1, 2, 3}) swipe(node("beltNode").childByTag(strap), {kSwipe, 0});
    const auto& lastStrap = dynamic_cast<const Sprite&>(*node("beltNode").childByTag(3));
    // The third strap is open once it shows the picture ending in _3_4; the shoe is pulled only
    // after that.
    waitUntil([&] { return lastStrap.file().ends_with("_3_4.png"); }, "the last strap to open");
    screenshot("woman-02-straps");
    swipe("shoe", {0, kSwipe});
}

void treatWomanUpToXRay() {
    waitForTool("ice");
    screenshot("woman-03-swelling");
    showTool("ice", "iceOnTarget", "woman-04-ice", 1.5f);
    showTool("tissue", "tissueOnTarget", "woman-05-tissue");
    showTool("xRay", "xRayOnTarget", "woman-06-scanner", 2.2f);
    showTool("mianqiu", "cashang", "woman-07-cotton");
    showTool("shoushudao", "cashang", "woman-08-scalpel");
    useTool("qianzi1", "qianziOnTarget1");
    // The second clamp is the last step before the x-ray, which then opens without a tap.
    showTool("qianzi2", "qianziOnTarget2", "woman-09-clamps");
    waitFor<FootXRayScene>();
}

void finishWomanAfterXRay() {
    stitch("woman-10");
    showTool("bengdai", "bengdaiOnTarget", "woman-11-bandage", 1.4f);
    seeOff("woman-12");
}

void playWomanTreatment() {
    takeWomansShoeOff();
    treatWomanUpToXRay();
    playFootXRay();
    finishWomanAfterXRay();
}

void treatManUpToLaser() {
    waitFor<PreCureManScene>();
    waitForTool("pesticide");
    screenshot("man-01-flies");
    useTool("pesticide", "FlyNode1");
    showTool("pesticide", "FlyNode2", "man-02-spray", 0.7f);
    useTool("pesticide", "FlyNode3");
    // The buzz loops while flies are left, so its end tells that the spraying is done.
    waitUntil([] { return !audio::isLooping("sound/fly.mp3"); }, "the last fly's end");
    // The sock comes off only after five pulls, and the third is pictured half way.
    for (int pull = 1; pull <= 5; ++pull) {
        swipe("sock", {0, kSwipe});
        if (pull == 3) screenshot("man-03-sock");
    }
    waitForTool("fan");
    screenshot("man-04-smell");
    showTool("fan", "smellRect", "man-05-fan");
    showTool("cuodao", "needle1", "man-06-file");
    useTool("cuodao", "needle2");
    // A short wait, since the laser opens its mini-scene and the picture has to come before that
    // covers the foot.
    showTool("jiguang", "kuilanRect", "man-07-laser", 0.15f);
}

void playManTreatment() {
    treatManUpToLaser();
    playNoseLaser();
    // From the nearest on, since the injector stops at the first spot on its way.
    useTool("zhentong", "nongRect_3");
    showTool("zhentong", "nongRect_1", "man-08-injector");
    useTool("zhentong", "nongRect_2");
    makeMedicineFor("shuazi");
    showTool("shuazi", "foot", "man-09-brush", 1.6f);
    seeOff("man-10");
}

void playOldWomanTreatment() {
    waitFor<PreCureOldWomanScene>();
    waitForTool("niezi");
    screenshot("old-woman-01-splinters");
    pullNeedles("old-woman-02");
    // The shower stays in hand over all four spots, and is let go only when the sand at the last
    // one is gone.
    carryTool("shower", "sand1");
    for (int spot : {2, 3, 4}) moveTo(numbered("sand", spot));
    waitUntil([] { return !isOnScreen("sand4"); }, "the water to wash the sand away");
    screenshot("old-woman-03-shower");
    release();
    showTool("mianqiu", "mianqiuOnTarget", "old-woman-04-cotton");
    makeMedicineFor("medicine_2");
    showTool("medicine_2", "ckt1", "old-woman-05-dropper", 0.95f);
    useTool("medicine_2", "ckt2");
    for (int wound : {1, 2}) useTool("chuangketie", numbered("ckt", wound));
    stitch("old-woman-06");
    useTool("bengdai", "ziyaoshui");
    for (int turn = 0; turn < 4; ++turn) {
        // Turns 0 and 2 go right, 1 and 3 left. The bandage takes its windings only in that
        // alternation, so four equal swipes would not finish it.
        swipe("bengdaiOnTarget", {turn % 2 ? -kSwipe : kSwipe, 0});
        if (turn == 0) screenshot("old-woman-07-bandage");
    }
    seeOff("old-woman-08");
}

void playOldManTreatment() {
    waitFor<PreCureOldManScene>();
    waitForTool("niezi");
    screenshot("old-man-01-needles");
    pullNeedles("old-man-02");
    showTool("tissue", "tissueOnTarget", "old-man-03-tissue");
    showTool("mianqiu", "mianqiuOnTarget", "old-man-04-cotton");
    showTool("jiguang", "jiguangCheckRect", "old-man-05-laser", 0.15f);
    playMouthLaser();
    carryTool("yaogao", "redPoint1");
    // The ointment works while it is held over the point. Moving on before the green point is
    // fully there would leave the first point unfinished.
    waitUntil([] { return node("greenPoint1").opacity() == 255; }, "the ointment on the first point");
    screenshot("old-man-06-ointment");
    moveTo(node("redPoint2").worldPosition() - Vec2(0, 20));
    release();
    for (int point : {1, 2})
        swipe(pointOn("redPointNode", node(numbered("greenPoint", point)).worldPosition()), {20, 0});
    showTool("yimiao", "injectorOnTarget", "old-man-07-vaccine");
    useTool("chuangketie", "cktOnTarget");
    seeOff("old-man-08");
}

void playTreatment(int patientIndex) {
    // The order is that of the patient index: woman 0, man 1, old woman 2, old man 3. The index is
    // not checked, so it must lie within 0 to 3.
    constexpr void (*kTreatments[])() = {playWomanTreatment, playManTreatment, playOldWomanTreatment,
                                         playOldManTreatment};
    kTreatments[patientIndex]();
}

}  // namespace play

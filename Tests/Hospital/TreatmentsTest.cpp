/*
 * Checks the four treatments: the order of their tools and mini-scenes, when the guide finger
 * shows, and what leaving, skipping or quitting does. A test reaches its step either by the
 * scripted steps of the play helpers or by followGuidesUntil, which does what the finger shows
 * until a condition holds. That loop also makes the few gestures for which no finger comes, and
 * checks each mini-scene against a table of the order due. Time is measured as the length of a
 * wait, so many tests first wait for the exact moment from which a span counts. Parametrised
 * suites repeat one check for several patients or steps.
 */
#include "GamePlay/Clearing/MouthLaserScene.h"
#include "GamePlay/Clearing/NoseLaserScene.h"
#include "GamePlay/Mixing/MakeMedicineScene.h"
#include "GamePlay/XRay/FootXRayScene.h"
#include "Hospital/FootTest/FootTestScene.h"
#include "Hospital/Scars/NeedleScarNode.h"
#include "Hospital/Scars/RedPointsScarNode.h"
#include "Hospital/Treatments/PreCureManScene.h"
#include "Hospital/Treatments/PreCureOldManScene.h"
#include "Hospital/Treatments/PreCureOldWomanScene.h"
#include "Hospital/Treatments/PreCureWomanScene.h"
#include "Progress/GameDataService.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Driver/Guide.h"
#include "Tests/GamePlay/MiniScenesPlay.h"
#include "Tests/Hospital/TreatmentsPlay.h"
#include "Toolkit/Dialogs/CommonExitNode.h"

using namespace driver;
using namespace engine;
using namespace play;

namespace {

// Indexed by patient, like kPatients, kTreatments and playTreatment: index 2 is the old woman in
// all of them. They have to be kept in the same order.
constexpr Ref<Scene> (*kScenes[])() = {PreCureWomanScene::scene, PreCureManScene::scene, PreCureOldWomanScene::scene,
                                       PreCureOldManScene::scene};
constexpr const char* kPatients[] = {"Woman", "Man", "OldWoman", "OldMan"};
// The slack in seconds, to either side, for the spans that the tests measure.
constexpr float kFewFrames = 0.06f;

using Treatments = GameTest;
class EachTreatment : public GameTest, public testing::WithParamInterface<int> {};

// A finger that already shows ends the wait at once, so the result means something only after the
// finger has been put away.
float secondsUntilGuide() {
    return waitUntil([] { return shownGuide().has_value(); });
}

/// Picks the tool, and lets it go next to its place.
void miss(const std::string& tool) {
    waitForTool(tool);
    press(pointOn(tool, node(tool).worldPosition()));
    // Checked while the tool is held and before it moves: picking it up is what puts the finger
    // away.
    EXPECT_FALSE(shownGuide());
    moveTo(finger() + Vec2(-30, 0));
    release();
}

bool isOffered(const std::string& tool) {
    // The picture is looked up first, because toolOn is to be asked only about one that is there.
    // A tool offered in this sense may still be locked; waitForTool is stricter.
    return find(tool) && toolOn(tool) && toolOn(tool)->isEnabled();
}

// Takes no arguments, so that isOpen of any scene fits the plain function pointers in the table.
template <class T>
bool isOpen() {
    return find<T>() != nullptr;
}

struct Treatment {
    bool (*isRunning)();
    /// Whether the mini-scenes that its tools open are open, in their order.
    std::vector<bool (*)()> miniScenes;
};

// In the order of the patient index. The man alone has two mini-scenes, so a full run of his
// treatment has to count 2.
const Treatment kTreatments[] = {
    {isOpen<PreCureWomanScene>, {isOpen<FootXRayScene>}},
    {isOpen<PreCureManScene>, {isOpen<NoseLaserScene>, isOpen<MakeMedicineScene>}},
    {isOpen<PreCureOldWomanScene>, {isOpen<MakeMedicineScene>}},
    {isOpen<PreCureOldManScene>, {isOpen<MouthLaserScene>}},
};

const Treatment& runningTreatment() {
    for (const Treatment& treatment : kTreatments) {
        if (treatment.isRunning()) return treatment;
    }
    fail("no treatment runs");
}

/// Follows the guides of the mini-scene that has opened, which must be the treatment's next after the `played` first
/// ones.
void playNextMiniScene(const Treatment& treatment, int& played) {
    // The count is also the index of the mini-scene that is due, so once it equals the size none
    // is left: for the man that is 2.
    if (played == std::ssize(treatment.miniScenes))
        fail("the treatment opens " + runningSceneName() + " after all of its own");
    // The count goes up as the table is read, so the message counts from one: index 0 is reported
    // as number 1.
    if (!treatment.miniScenes[played++]()) {
        fail(
            format("the treatment opens %s where its mini-scene number %d is due", runningSceneName().c_str(), played));
    }
    followMiniSceneGuides();
}

/// The scene has no button for it, so this tells the opener in its place.
void skipMedicine() {
    // The opener is told first, while the mini-scene is still open and can be asked for its
    // delegate. Only then is it left.
    waitFor<MakeMedicineScene>().getDelegate()->makeMedicineSkip();
    leaveMiniScene();
}

/// The tweezers hold a needle, and the dish has come up for it.
bool holdsNeedle() {
    // A missing picture or needle counts as none held, so this can be asked in a treatment that
    // has no tweezers.
    const Node* tweezers = find("niezi");
    const Node* needle = tweezers ? tweezers->childByTag(1) : nullptr;
    return needle && needle->isVisible();
}

/// After the first green point of the old man's rash no finger shows: the next is rubbed as that one was.
const Node* greenPointLeft(bool rubbedOne) {
    auto* points = find<RedPointsScarNode>();
    // Null also when the points are not green yet, or when the name is empty because none is left.
    // Passing true asks about the green points without regard to an earlier rub.
    if (!rubbedOne || !points || points->getState() != RedPointsScarNode::kGreen) return nullptr;
    const std::string next = points->getGuideNodeName();
    return next.empty() ? nullptr : points->findByName(next);
}

/// The man's file, once its tray is set up.
const DragToRectTool* file() {
    // The loop asks this in every treatment, so a scene without the file must give null here and
    // not fail.
    return find("cuodao") ? toolOn("cuodao") : nullptr;
}

/// After the first hard skin of the man's foot no finger shows: the file is free again, and the child goes the way that
/// the finger showed for the first.
bool fileIsFreeAgain(const std::optional<Gesture>& filing) {
    // The gesture is set only after the finger has led the file once. A laser that is still off
    // means that a skin is left to file; as soon as it is enabled, the file is done. The laser is
    // read without a null check, so it must be set up along with the file.
    return filing && file() && !file()->bLocked && file()->getBEnable() && !toolOn("jiguang")->isEnabled();
}

/// The old woman's plaster, once its tray is set up.
const DragToRectTool* plaster() {
    return find("chuangketie") ? toolOn("chuangketie") : nullptr;
}

/// After the old woman's first plaster no finger shows either: the second goes the way that the finger showed.
bool plasterIsFreeAgain(const std::optional<Gesture>& plastering) {
    // Here the suture that is still off means that a wound is open. One plaster must already show,
    // which tells that the first has stuck and was not merely carried.
    return plastering && plaster() && !plaster()->bLocked && plaster()->getBEnable() &&
           !toolOn("fengzhen")->isEnabled() && (isOnScreen("ckt1") || isOnScreen("ckt2"));
}

/// Follows the guide, and plays the mini-scenes that it leads to, until the condition holds. Gives how many of the
/// treatment's mini-scenes were played.
int followGuidesUntil(const std::function<bool()>& isDone) {
    // Waited for first, since runningTreatment fails when no treatment is open.
    waitFor<TreatmentScene>();
    const Treatment& treatment = runningTreatment();
    // Counted anew by each call. A call begun after a mini-scene was already finished would expect
    // that one again, so such a test must not lead on to another.
    int played = 0;
    bool rubbedOne = false;
    // These keep the finger's way for the second use of a tool. Empty means that no second use is
    // due.
    std::optional<Gesture> filing;
    std::optional<Gesture> plastering;
    // The bound turns a treatment that asks for the same gesture for ever into a failure, where
    // the loop would otherwise never end.
    for (int gestures = 0; gestures < 60; ++gestures) {
        waitUntil(
            [&] {
                return isDone() || shownGuide() || find<MiniScene>() || greenPointLeft(rubbedOne) ||
                       fileIsFreeAgain(filing) || plasterIsFreeAgain(plastering);
            },
            "a guide finger");
        // Comes before anything is played, so that a condition such as an open medicine scene
        // returns with that scene still unplayed.
        if (isDone()) return played;
        if (find<MiniScene>()) {
            playNextMiniScene(treatment, played);
            continue;
        }
        // The gestures without a finger come before the guide, because carryAlongGuide needs a
        // finger to follow.
        if (const Node* point = greenPointLeft(rubbedOne)) {
            swipe(pointOn("redPointNode", point->worldPosition()), {20, 0});
            continue;
        }
        if (fileIsFreeAgain(filing)) {
            press(grip("cuodao"));
            // Taking the gesture out also empties it, so the file goes this way once and is not
            // picked up again for it.
            moveTo(std::exchange(filing, std::nullopt)->to);
            release();
            continue;
        }
        if (plasterIsFreeAgain(plastering)) {
            press(grip("chuangketie"));
            moveTo(std::exchange(plastering, std::nullopt)->to);
            release();
            continue;
        }
        // Has to be asked before the gesture, which may itself finish the point. If a green point
        // is due now, the gesture below is the first rub.
        const bool rubbing = greenPointLeft(true);
        // The tool is still held when this returns. That lets the lines below see which tool the
        // finger led and keep its way for the file or the plaster, before the release.
        const Gesture shown = carryAlongGuide();
        rubbedOne = rubbedOne || rubbing;
        if (file() && file()->isHeld()) filing = shown;
        if (plaster() && plaster()->isHeld()) plastering = shown;
        // The dish that comes up for a pulled needle is where the tweezers go on to.
        if (holdsNeedle()) moveTo(node("tray").worldPosition());
        release();
    }
    fail("the guide goes round in circles");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(, EachTreatment, testing::Range(0, 4), [](const auto& row) { return kPatients[row.param]; });

TEST_P(EachTreatment, LeadsToTheFootTest) {
    launchGameAt(kScenes[GetParam()]);
    playTreatment(GetParam());
    EXPECT_EQ(progress().patientIndex, GetParam());
    // Asked after each treatment, though only the old woman's steps use the shower.
    EXPECT_FALSE(audio::isLooping("sound/shower.mp3"));
}

TEST_P(EachTreatment, CanBeFinishedByTheGuideAndEndsWithASmile) {
    launchGameAt(kScenes[GetParam()]);
    // The loop has checked the order of the mini-scenes as they opened; the count catches one that
    // did not open at all.
    EXPECT_EQ(followGuidesUntil(isTreatmentOver), std::ssize(kTreatments[GetParam()].miniScenes));
    const auto& patient = node<BasePatientNode>("patient");
    tap(anyNodeAt(centerOf(node("backButton"))));  // Dead now.
    // The timer runs out here and the curtain begins. The patient is read right after, before the
    // foot test has taken the treatment's place.
    waitUntil([] { return !isTreatmentOver(); });
    EXPECT_FALSE(find<NativeExitNode>());
    EXPECT_EQ(patient.expression(), "happy");
    waitFor<FootTestScene>();
}

TEST_F(Treatments, TheCurtainStartsTwoSecondsAfterTheLastStep) {
    launchGameAt(PreCureOldManScene::scene);
    followGuidesUntil([] { return isOffered("chuangketie"); });
    carryTool("chuangketie", "cktOnTarget");
    // Ends at the moment the last step is done, so that the next wait measures the pause alone.
    // The plaster has not been let go.
    waitUntil(isTreatmentOver);
    EXPECT_NEAR(waitUntil([] { return director().isChangingScene(); }), 2, kFewFrames);
}

TEST_F(Treatments, ComingToolsAreBlackAndDead) {
    launchGameAt(PreCureOldWomanScene::scene);
    waitForTool("niezi");
    EXPECT_EQ(node("niezi").color(), kWhite);
    EXPECT_EQ(node("shower").color(), kBlack);
    const Vec2 place = node("shower").worldPosition();
    carry(anyNodeAt(place), place + Vec2(0, 100));  // Dead yet.
    // The finger is still down here, so a tool that had followed it and slid back afterwards could
    // not pass for one that never moved.
    EXPECT_EQ(node("shower").worldPosition(), place);
}

TEST_F(Treatments, AToolKeptInABoxBowsByItselfWhenItsTurnComes) {
    launchGameAt(PreCureWomanScene::scene);
    takeWomansShoeOff();
    const Node& tissue = node("tissue");
    const Node& box = *tissue.parent();
    // Both sizes are taken before the ice is used, while it is not the tissue's turn and nothing
    // bows.
    const float rest = tissue.scale();
    const float boxRest = box.scale();
    useTool("ice", "iceOnTarget");
    waitUntil([&] { return tissue.scale() > 1.2f * rest; }, "the tissue's bow");
    EXPECT_EQ(box.scale(), boxRest) << "its box is only lit up";
    EXPECT_EQ(box.color(), kWhite);
}

TEST_F(Treatments, TheGuideReturnsASecondAfterAMiss) {
    launchGameAt(PreCureOldManScene::scene);
    waitForGuide();
    miss("niezi");
    EXPECT_NEAR(secondsUntilGuide(), 1, kFewFrames);
}

TEST_F(Treatments, TheMansGuideTakesTwoSeconds) {
    launchGameAt(PreCureManScene::scene);
    waitForGuide();
    miss("pesticide");
    // The man's scene waits 2 s where the old man's waits 1, so the two tests together show that
    // the time belongs to the scene.
    EXPECT_NEAR(secondsUntilGuide(), 2, kFewFrames);
}

TEST_F(Treatments, ASwipeHidesTheFingerWithoutPuttingItOff) {
    launchGameAt(PreCureWomanScene::scene);
    waitForGuide();
    swipe(node("beltNode").childByTag(1), {80, 0});
    wait(0.3f);  // The finger's time runs on between the swipes.
    swipe(node("beltNode").childByTag(2), {-80, 0});
    // The second swipe goes the wrong way, yet hides the finger. About 0.7 s of the woman's one
    // second is left by then; had a swipe started the time again, it would take a full second and
    // miss the bound.
    EXPECT_LT(secondsUntilGuide(), 0.8f);
}

TEST_F(Treatments, TheShoeStaysOnUntilItsStrapsAreSwipedRight) {
    launchGameAt(PreCureWomanScene::scene);
    for (Vec2 wrongWay : {Vec2(-80, 0), Vec2(0, 80), Vec2(0, -80)}) swipe(node("beltNode").childByTag(1), wrongWay);
    // The straps are still closed, so a pull on the shoe itself must not take it off either.
    swipe(anyNodeAt(node("shoe").worldPosition() + Vec2(0, 110)), {0, 50});
    wait(2);  // Time enough for the shoe to come off, had it been freed.
    // No strap has answered a wrong swipe with its sound.
    EXPECT_EQ(audio::timesPlayed("sound/ok.mp3"), 0);
    EXPECT_TRUE(isOnScreen("shoe"));
}

TEST_F(Treatments, BackingOutOfTheXRayEnablesItsButton) {
    launchGameAt(PreCureWomanScene::scene);
    const auto& button = node<Button>("XRayButton");
    takeWomansShoeOff();
    EXPECT_FALSE(button.isEnabled());
    treatWomanUpToXRay();
    // Left unfinished. From here the button, dead until now, is the way back into the x-ray, and
    // the finger has to start at it.
    leaveMiniScene();
    EXPECT_EQ(waitForGuide().from, button.worldPosition());
    screenshot("woman-xray-button");
    followGuide();
    playFootXRay();
    EXPECT_EQ(waitForGuide().from, button.worldPosition()) << "the button's finger stays until the last tray comes";
    waitUntil([] { return toolOn("fengzhen") != nullptr; }, "the last tray");
    EXPECT_FALSE(shownGuide()) << "the tray's set-up puts the button's finger away";
    EXPECT_FALSE(button.isEnabled());
    // Asks for the place as well as for a finger, so that one still at the button could not pass
    // for the suture's.
    waitUntil([] { return shownGuide() && shownGuide()->from == node("fengzhen").worldPosition(); },
              "the suture's finger");
    finishWomanAfterXRay();
}

TEST_F(Treatments, AfterTheXRayTheFingerComesASecondAfterTheReturn) {
    launchGameAt(PreCureWomanScene::scene);
    takeWomansShoeOff();
    treatWomanUpToXRay();
    // Sets the bones without waiting for the return, so that the wait below ends just when the
    // x-ray closes and the time counts from there.
    setBones();
    waitUntil([] { return !find<MiniScene>(); }, "the return from the x-ray");
    // The return waits 0.2 s, and then the finger the woman's one second.
    EXPECT_NEAR(secondsUntilGuide(), 1.2f, kFewFrames);
    EXPECT_EQ(shownGuide()->from, node("fengzhen").worldPosition());
}

TEST_F(Treatments, TheFingersTimeRunsOnWhileTheNextTrayComes) {
    launchGameAt(PreCureWomanScene::scene);
    takeWomansShoeOff();
    useTool("ice", "iceOnTarget");
    waitForTool("tissue");
    const auto praises = [] { return audio::timesPlayed("sound/good.mp3"); };
    // The steps before were praised too, so only a rise above this count marks the end of the
    // tissue's work.
    const int before = praises();
    useTool("tissue", "tissueOnTarget");
    waitUntil([&] { return praises() > before; }, "the tissue's work to end");
    EXPECT_NEAR(secondsUntilGuide(), 1, kFewFrames) << "counted from the tissue, not from the tray that follows";
    EXPECT_EQ(shownGuide()->from, node("xRay").worldPosition());
}

TEST_F(Treatments, AToolWhoseMiniSceneWasLeftOpensItAgain) {
    launchGameAt(PreCureManScene::scene);
    treatManUpToLaser();
    waitFor<NoseLaserScene>();
    leaveMiniScene();
    waitForTool("jiguang");
    EXPECT_THAT(node<Sprite>("jiguang").file(), testing::EndsWith("tools_jg_zm.png"));
    // Leaving does not count as finishing: the injector, which follows the laser, must stay off.
    EXPECT_FALSE(toolOn("zhentong")->isEnabled());

    // Plays the nose laser on the way and stops with the medicine just opened. That is then left,
    // and a single guided gesture has to open it again.
    followGuidesUntil([] { return find<MakeMedicineScene>() != nullptr; });
    leaveMiniScene();
    followGuide();
    waitFor<MakeMedicineScene>();
}

TEST_F(Treatments, TheMansLastPusIsPraisedWithTheStarsAndOnceMore) {
    launchGameAt(PreCureManScene::scene);
    treatManUpToLaser();
    playNoseLaser();
    const auto praises = [] { return audio::timesPlayed("sound/good.mp3"); };
    // Counted after the nose laser, so that its own sounds do not mix in. The first two drains may
    // add an ok each but no praise; the third adds two praises.
    const int before = praises(), oks = audio::timesPlayed("sound/ok.mp3");
    useTool("zhentong", "nongRect_3");
    useTool("zhentong", "nongRect_1");
    waitUntil([oks] { return audio::timesPlayed("sound/ok.mp3") == oks + 2; }, "the second drain");
    EXPECT_EQ(praises(), before);
    useTool("zhentong", "nongRect_2");
    waitUntil([] { return toolOn("shuazi")->isEnabled(); }, "the brush");
    EXPECT_EQ(praises(), before + 2);
}

TEST_F(Treatments, TheFilesFingerLeadsToTheFootAndComesForTheFirstSkinOnly) {
    launchGameAt(PreCureManScene::scene);
    followGuidesUntil([] { return isOffered("cuodao"); });
    EXPECT_LT(waitForGuide().to.distanceTo(node("foot").worldPosition()), 1);
    followGuide();
    waitUntil([] { return node("needle1").opacity() == 0; }, "the first skin to be filed away");
    // The file has to be free before the long wait, or the missing finger would prove nothing.
    waitUntil([] { return !file()->bLocked && file()->getBEnable(); }, "the file back on the tray");
    EXPECT_TRUE(isOnScreen("needle2"));
    wait(2.5f);  // Longer than the man's finger takes to come back.
    EXPECT_FALSE(shownGuide());
    // Carried to the foot, where the finger led, and not to the second skin itself: the file must
    // find the skin that is left.
    useTool("cuodao", "foot");
    waitUntil([] { return node("needle2").opacity() == 0; }, "the second skin to be filed away");
    EXPECT_EQ(waitForGuide().from, node("jiguang").worldPosition());
}

TEST_F(Treatments, TheMouthLaserOpensAgainAfterItWasLeft) {
    launchGameAt(PreCureOldManScene::scene);
    followGuidesUntil([] { return find<MouthLaserScene>() != nullptr; });
    leaveMiniScene();
    // One guided gesture must be enough, so the finger has to lead the laser the same way again.
    followGuide();
    waitFor<MouthLaserScene>();
}

TEST_F(Treatments, AClearedMouthLeavesTheLasersMarkWhereItIs) {
    launchGameAt(PreCureOldManScene::scene);
    followGuidesUntil([] { return isOffered("yaogao"); });
    EXPECT_TRUE(node("jiguangCheckRect").isVisible()) << "only the man's nose loses its mark";
}

TEST_F(Treatments, TheDropperOpensTheMedicineAgainAndASkipPassesItOver) {
    launchGameAt(PreCureOldWomanScene::scene);
    followGuidesUntil([] { return find<MakeMedicineScene>() != nullptr; });
    leaveMiniScene();
    followGuide();
    skipMedicine();
    waitForTool("chuangketie");
    EXPECT_TRUE(toolOn("medicine_2")->bLocked);
    followGuidesUntil(isTreatmentOver);
    // The dropper made no sound, so the skip passed over its use as well as the mixing, and the
    // rest could still be finished.
    EXPECT_EQ(audio::timesPlayed("sound/drop.mp3"), 0);
}

TEST_F(Treatments, TheDroppersFingerAndThePlastersLeadToTheWoundsAndThePlastersComesForTheFirstOnly) {
    launchGameAt(PreCureOldWomanScene::scene);
    followGuidesUntil([] { return isOffered("medicine_2"); });
    // The finger leads to the node that holds both wounds, not to one of them, for the dropper as
    // for the plaster.
    const Vec2 wounds = node("cktOnTargetNode").worldPosition();
    EXPECT_LT(waitForGuide().to.distanceTo(wounds), 1) << "before the medicine is made";
    followGuidesUntil([] { return isOffered("chuangketie"); });
    EXPECT_LT(waitForGuide().to.distanceTo(wounds), 1);
    followGuide();
    // Either wound may get the first plaster, as the tool is let go over both.
    waitUntil([] { return isOnScreen("ckt1") || isOnScreen("ckt2"); }, "the first plaster");
    waitUntil([] { return !plaster()->bLocked; }, "the plaster back on the tray");
    wait(1.5f);  // Longer than a finger takes to come back.
    EXPECT_FALSE(shownGuide());
    useTool("chuangketie", "cktOnTargetNode");
    waitUntil([] { return isOnScreen("ckt1") && isOnScreen("ckt2"); }, "the second plaster");
    EXPECT_EQ(waitForGuide().from, node("fengzhen").worldPosition());
}

TEST_F(Treatments, ASkippedMedicineEndsTheMansTreatment) {
    launchGameAt(PreCureManScene::scene);
    followGuidesUntil([] { return find<MakeMedicineScene>() != nullptr; });
    skipMedicine();
    waitUntil(isTreatmentOver);
    wait(1.5f);  // Longer than a finger takes to come back.
    EXPECT_FALSE(shownGuide());
    waitFor<FootTestScene>();
}

TEST_F(Treatments, TheBuzzEndsWithItsScene) {
    launchGameAt(PreCureManScene::scene);
    const WeakRef<Node> first = &waitFor<PreCureManScene>();
    tap("backButton");
    tap("retryButton");
    // Old and new scene are of the same type, so finding one is not enough: the weak reference
    // must be empty first, which tells that the old scene is gone.
    waitUntil([&] { return !first && find<PreCureManScene>(); }, "the treatment to begin again");
    // Once for each scene. The next check tells that only one of the two still sounds.
    EXPECT_EQ(audio::timesPlayed("sound/fly.mp3"), 2);
    EXPECT_EQ(std::ranges::count(audio::activeEffects(), std::string("sound/fly.mp3"), &audio::Effect::file), 1)
        << "only the new scene's flies buzz";
    tap("backButton");
    tap("quitButton");
    waitUntil([] { return !find<PreCureManScene>(); });
    EXPECT_FALSE(audio::isLooping("sound/fly.mp3"));
}

TEST_F(Treatments, ANeedleThatIsLetGoSlipsBackAndEachLandsOnItsOwnMark) {
    launchGameAt(PreCureOldManScene::scene);
    carryTool("niezi", "needle1");
    EXPECT_FALSE(isOnScreen("needle1"));
    EXPECT_TRUE(holdsNeedle());
    waitUntilStill("tray");
    wait(1.5f);  // Longer than a finger takes to come back.
    EXPECT_FALSE(shownGuide()) << "the dish that came up is the only hint";
    // Let go away from the dish: the needle must be back in the foot and the tweezers empty and
    // upright again.
    release();
    EXPECT_TRUE(isOnScreen("needle1"));
    EXPECT_FALSE(holdsNeedle());
    EXPECT_EQ(node("niezi").childByTag(2)->rotation(), 0);
    waitUntil([] { return !isOnScreen("tray"); }, "the dish to go down");
    waitUntilStill("niezi");
    screenshot("old-man-needle-slipped-back");
    EXPECT_LT(waitForGuide().to.distanceTo(node("foot").worldPosition()), 1) << "the same way, to pull it again";

    followGuidesUntil([] { return isOffered("tissue"); });
    const auto& dish = node("tray");
    // Two marks and two needles. The needle pulled first is children()[2] and lies on mark 2, the
    // second is children()[3] and lies on mark 1.
    ASSERT_EQ(dish.childCount(), 4);
    EXPECT_LT(dish.children()[2]->position().distanceTo(dish.childByTag(2)->position()), 0.1f);
    EXPECT_LT(dish.children()[3]->position().distanceTo(dish.childByTag(1)->position()), 0.1f);
}

// One step that can end while the tool is still held. Its conditions take no captures, so that
// lambdas fit the plain pointers.
struct StepUnderTheFinger {
    const char* name;
    Ref<Scene> (*scene)();
    const char* tool;
    /// The step has ended, and the finger has not let go.
    bool (*isOver)();
    /// Whether the step's end turns the patient's eyes ahead again, or leaves them where the tool was.
    bool turnsEyesAhead;
};

// The fly and the pus have more of their kind after them, so their end shows in the same tool
// coming free. The vaccine and the shower are done in one go, so there the next tool being offered
// shows it.
const StepUnderTheFinger kStepsUnderTheFinger[] = {
    {"MansFirstFly", PreCureManScene::scene, "pesticide", [] { return !toolOn("pesticide")->bLocked; }, true},
    {"MansFirstPus", PreCureManScene::scene, "zhentong", [] { return !toolOn("zhentong")->bLocked; }, false},
    {"OldMansVaccine", PreCureOldManScene::scene, "yimiao", [] { return isOffered("chuangketie"); }, false},
    {"OldWomansShower", PreCureOldWomanScene::scene, "shower", [] { return isOffered("mianqiu"); }, false},
};

// GoogleTest finds this by its name and argument type, and prints the step's name where it would
// otherwise print the bytes of the struct.
void PrintTo(const StepUnderTheFinger& step, std::ostream* out) {
    *out << step.name;
}

class StepsUnderTheFinger : public GameTest, public testing::WithParamInterface<StepUnderTheFinger> {};

INSTANTIATE_TEST_SUITE_P(, StepsUnderTheFinger, testing::ValuesIn(kStepsUnderTheFinger),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(StepsUnderTheFinger, EndWithTheEyesAheadOnlyWhereThatStepTurnsThem) {
    launchGameAt(GetParam().scene);
    waitFor<TreatmentScene>();
    const Node& eye = node("leftEye");
    // Read before any tool is picked up, while the eyes look straight ahead.
    const Vec2 ahead = eye.position();
    followGuidesUntil([] { return isOffered(GetParam().tool); });
    // Not let go until the comparison is made, so that a change on release cannot be taken for the
    // step's own.
    carryAlongGuide();
    waitUntil(GetParam().isOver, "the step's end");
    EXPECT_EQ(eye.position() == ahead, GetParam().turnsEyesAhead);
    release();
}

class Tweezing : public GameTest, public testing::WithParamInterface<Ref<Scene> (*)()> {};

// The names go by position, so they must stay in the order of the values.
INSTANTIATE_TEST_SUITE_P(, Tweezing, testing::Values(PreCureOldWomanScene::scene, PreCureOldManScene::scene),
                         [](const auto& row) { return row.index == 0 ? "OldWoman" : "OldMan"; });

TEST_P(Tweezing, TheFingerLeadsOverANeedleToTheFootAndTheNeedleCountsOutInTheDish) {
    launchGameAt(GetParam());
    const auto& scar = node<NeedleScarNode>(find<PreCureOldManScene>() ? "toothScar" : "shellScar");
    // The count falls when a needle lands, not when it is pulled: it is still 2 with the first
    // needle in the air, 1 once that lies in the dish, and 0 after the second.
    for (int left : {2, 1}) {
        EXPECT_LT(waitForGuide().to.distanceTo(node("foot").worldPosition()), 1);
        carryAlongGuide();
        ASSERT_TRUE(holdsNeedle()) << "the finger's way passes a needle";
        waitUntilStill("tray");
        moveTo(node("tray").worldPosition());
        EXPECT_EQ(scar.getUnCompleteCount(), left) << "the needle is still in the air";
        release();
        waitUntil([&] { return scar.getUnCompleteCount() == left - 1; }, "the needle to land");
    }
    EXPECT_NEAR(secondsUntilGuide(), 1, kFewFrames) << "counted from the last landing, not from letting go";
    waitForTool(find<PreCureOldManScene>() ? "tissue" : "shower");
}

TEST_F(Treatments, TheShowersFingerLeadsToWhereItsWaterReachesAllTheSand) {
    launchGameAt(PreCureOldWomanScene::scene);
    followGuidesUntil([] { return isOffered("shower"); });
    EXPECT_LT(waitForGuide().to.distanceTo(node("showerRect").worldPosition()), 1);
    followGuide();
    // One carry and one release had to be enough: the cotton comes free only when all four spots
    // are washed, though the finger stopped at a single place.
    waitForTool("mianqiu");  // The sand is washed off.
}

TEST_F(Treatments, TheFingerRubsTheFirstGreenPointOnly) {
    launchGameAt(PreCureOldManScene::scene);
    // Stops just before the first rub, since true asks for a green point though none has been
    // rubbed. The finger for that one is followed next.
    followGuidesUntil([] { return greenPointLeft(true) != nullptr; });
    followGuide();
    wait(2);  // Longer than a finger takes to come back.
    EXPECT_FALSE(shownGuide());
    // Made without a finger, this rub has to finish the rash and free the vaccine.
    swipe(pointOn("redPointNode", greenPointLeft(true)->worldPosition()), {20, 0});
    waitForTool("yimiao");
}

TEST_F(Treatments, TweezersHeldThroughATrayChangeDoNotPassForTheCotton) {
    launchGameAt(PreCureOldManScene::scene);
    // The tissue is at work now, so the next tray is about to come. The tweezers are picked up in
    // that gap.
    followGuidesUntil([] { return toolOn("tissue") && toolOn("tissue")->bLocked; });
    carryTool("niezi", "foot");
    waitUntil(
        [] {
            // Stands inside the condition, so that it is checked at each try until the cotton has
            // come, and not just once.
            EXPECT_FALSE(shownGuide());
            return toolOn("mianqiu") != nullptr;
        },
        "the cotton");
    // The tweezers are let go on the cotton's goal. They must vanish without using the cotton,
    // which stays free and gets the finger.
    moveTo("mianqiuOnTarget");
    release();
    EXPECT_FALSE(isOnScreen("niezi"));
    EXPECT_FALSE(toolOn("mianqiu")->bLocked);
    EXPECT_EQ(waitForGuide().from, node("mianqiu").worldPosition());
}

TEST_F(Treatments, TheBandageIsWoundRightThenLeft) {
    launchGameAt(PreCureOldWomanScene::scene);
    followGuidesUntil([] { return find("bengdaiOnTarget") && isOnScreen("bengdaiOnTarget"); });
    const Node& windings = node("bengDaiNode");
    // The first winding takes only a swipe to the right, so this one must leave it hidden. After
    // it the second takes only one to the left, and another swipe to the right must not show it.
    swipe("bengdaiOnTarget", {-80, 0});
    EXPECT_FALSE(windings.childByTag(1)->isVisible());
    swipe("bengdaiOnTarget", {80, 0});
    swipe("bengdaiOnTarget", {40, 0});
    EXPECT_TRUE(windings.childByTag(1)->isVisible());
    EXPECT_FALSE(windings.childByTag(2)->isVisible());
}

TEST_F(Treatments, QuittingAlsoLeavesAMiniSceneThatOpenedUnderTheDialog) {
    launchGameAt(PreCureManScene::scene);
    const WeakRef<Node> treatment = &waitFor<PreCureManScene>();
    tap("backButton");
    // Opened by hand while the dialog is up, which stands for a mini-scene that was already on its
    // way when back was tapped.
    openMiniScene<NoseLaserScene>(find<PreCureManScene>());
    waitFor<NoseLaserScene>();
    waitForFade();
    tap("quitButton");
    waitUntil([&] { return !treatment; }, "the treatment to close");
    // Quitting has to close the mini-scene on top as well as the treatment under it. The weak
    // reference shows the treatment gone, and the count shows that neither was left on the stack.
    EXPECT_EQ(director().sceneCount(), 2);
}

/*
 * Plays the treatment mini scenes through a simulated finger and checks what the player sees and
 * hears: which pieces answer, when the guiding finger shows, and how soon a finished scene reports
 * and closes. Tests open a scene over an opener and act through the driver's helpers; many end
 * with expectBackAtOpener, to which the key and wound tests pass 0 and the other single
 * playthroughs 1. Some waits return the seconds they took, so such a duration counts from the end
 * of the call before it.
 */
#include "GamePlay/Clearing/MouthLaserScene.h"
#include "GamePlay/Clearing/NoseLaserScene.h"
#include "GamePlay/Mixing/MakeMedicineScene.h"
#include "GamePlay/Puzzles/KeyPuzzleGameScene.h"
#include "GamePlay/XRay/FootXRayScene.h"
#include "GamePlay/XRay/XRayScene.h"
#include "Progress/GameDataService.h"
#include "Tests/GamePlay/MiniSceneFixture.h"
#include "Town/WakeUp/WakeUpScene.h"

using namespace driver;
using namespace engine;
using namespace play;

namespace {

using Treatments = MiniSceneFixture;

constexpr char kHum[] = "sound/laserHolding.mp3";

// The gun must be held already, and callers press it first. A burst spot is expected to stay in
// the scene and merely turn invisible, as it is looked up by name on each check.
void burn(const char* spot) {
    aimLaserAt(spot);
    waitUntil([spot] { return !node(spot).isVisible(); });
}

/// Puts the beam there in one move, so that the count starts at a known frame.
void jumpBeamTo(Vec2 point) {
    // The beam is not under the finger, so the finger moves by what the beam still lacks. With the
    // finger at (100, 100), the beam at (60, 180) and the point at (300, 200), it goes to (340,
    // 120).
    moveTo(finger() + point - node("laser").worldPosition(), 1000);
}

bool isDraggable(const Node& piece) {
    // A drag tool is a child node of the piece it moves. The cast gives null for other children,
    // so a piece without a tool, or without children, counts as not draggable.
    return std::ranges::any_of(piece.children(),
                               [](const Ref<Node>& child) { return dynamic_cast<DragToRectTool*>(child.get()); });
}

TEST_F(Treatments, BonesAreSetInAnyOrder) {
    openMiniScene<FootXRayScene>(this);
    waitFor<FootXRayScene>();
    waitUntil([] { return isDraggable(node("tool1")); }, "the bones to be made");
    // The second is counted from the moment the bones can be dragged, so nothing that takes time
    // may come between these two waits.
    EXPECT_NEAR(waitUntil([] { return shownGuide().has_value(); }), 1, kSlack) << "the guide waits for its bones";
    EXPECT_LT(waitForGuide().from.distanceTo(centerOf(node("tool1"))), 1);
    screenshot("foot-1-start");
    // The bone itself shows once it is set.
    drag("tool1", placeOfBone(2));
    // Tool 1 was dropped on the place of bone 2. Once it rests again, neither bone may have
    // appeared: the piece must fit its own place, not just any free one.
    waitUntilStill("tool1");
    EXPECT_FALSE(node("bone1").isVisible() || node("bone2").isVisible());

    // Bones 4, 1 and 3 leave bone 2 for the guide, which must by now have moved on from tool 1 to
    // the one piece still loose.
    for (int bone : {4, 1, 3}) drag(format("tool%d", bone), placeOfBone(bone));
    followGuide();
    // The result is not needed; the call makes the wait for the closing below start after the
    // report.
    secondsUntilReport();
    screenshot("foot-2-done");
    EXPECT_NEAR(secondsUntilPop(), 1, kSlack);
    EXPECT_EQ(plays("level_completed"), 0);
    expectBackAtOpener(1);
}

TEST_F(Treatments, AStillBeamBurstsASpotAndAWanderingOneStartsAgain) {
    open<NoseLaserScene>();
    waitForGuide();
    screenshot("nose-laser-1-start");
    press("gun");
    EXPECT_TRUE(audio::isLooping(kHum));
    const Vec2 spot = centerOf(node("spot2"));
    jumpBeamTo(spot);
    wait(2.1f);  // Nearly long enough to burst it.
    screenshot("nose-laser-2-aiming");
    // The spot has had 2.1 of its 2.2 seconds. If leaving it did not reset the count, it would
    // burst about 0.1 seconds after the beam's return instead of the full 2.2 expected below.
    jumpBeamTo(spot + Vec2(0, 80));
    jumpBeamTo(spot);
    EXPECT_NEAR(waitUntil([] { return !node("spot2").isVisible(); }), 2.2f, kSlack);

    burn("spot3");
    burn("spot1");
    EXPECT_NEAR(secondsUntilReport(), 0.5f, kSlack);
    wait(0.4f);  // The stars spread out.
    screenshot("nose-laser-3-done");
    release();
    // Letting go of the gun does not end the hum. This has to hold, or the last check would pass
    // without the back button having stopped anything.
    ASSERT_TRUE(audio::isLooping(kHum));
    tap("backButton");
    expectBackAtOpener(1);
    EXPECT_FALSE(audio::isLooping(kHum));
}

TEST_F(Treatments, TheHumOfAGunStillHeldStopsAsTheWhiteFadeBegins) {
    open<NoseLaserScene>();
    press("gun");
    for (const char* spot : {"spot1", "spot2", "spot3"}) burn(spot);
    EXPECT_TRUE(audio::isLooping(kHum)) << "the gun hums on after the last burst";
    EXPECT_NEAR(secondsUntilPop(), 1.5f, kSlack);
    EXPECT_FALSE(audio::isLooping(kHum));
    // The gun is let go after the scene has closed, so the silence checked above comes from the
    // scene's ending and not from the release.
    release();
    expectBackAtOpener(1);
}

TEST_F(Treatments, TheLasersFingerLeadsTheGunOntoTheFirstSpotAndShowsOnce) {
    open<NoseLaserScene>();
    const Gesture guide = waitForGuide();
    EXPECT_LT(guide.from.distanceTo(node("gun").worldPosition()), 1);
    EXPECT_LT(guide.to.distanceTo(node("spot1").worldPosition()), 1);
    screenshot("nose-laser-guide");
    // The finger stays down at the end of the guide's path, which keeps the beam resting on the
    // first spot until it bursts.
    carryAlongGuide();
    screenshot("nose-laser-guide-followed");
    waitUntil([] { return !node("spot1").isVisible(); }, "the spot that the finger leads to, to burst");
    release();
    wait(3);  // Long enough for a finger that came back.
    EXPECT_FALSE(shownGuide()) << "the finger shows once";

    // The released gun has to come to rest before it is pressed again.
    waitUntilStill("gun");
    press("gun");
    burn("spot3");
    burn("spot2");
    release();
    expectBackAtOpener(1);
}

TEST_F(Treatments, VirusesGoAtATapThatNoFingerShows) {
    open<MouthLaserScene>();
    waitUntilStill("look");
    screenshot("mouth-1-start");
    wait(3);  // Long enough for an idle finger.
    EXPECT_FALSE(shownGuide());
    tapVirus(1);
    wait(0.6f);  // It wobbles as it dies.
    screenshot("mouth-2-hit");
    tapVirus(3);
    wait(2);  // Long enough apart that the last kill alone ends it.
    tapVirus(2);
    EXPECT_NEAR(secondsUntilReport(), 1.5f, kSlack);
    wait(0.4f);  // The stars spread out.
    screenshot("mouth-3-done");
    expectBackAtOpener(1);
}

TEST_F(Treatments, VirusesAlsoGoUnderAGunThatIsGivenADragTool) {
    open<MouthLaserScene>();
    node("gun").setVisible(true);
    DragToRectTool::attach(&node("gun"), find<MouthLaserScene>(), 0);
    press("gun");
    EXPECT_TRUE(node("laser").isVisible());
    jumpBeamTo(centerOf(node("virus2")));
    // This move is worked out afresh from where the beam and the virus are by now. It touches the
    // same virus a second time, yet its death may sound just once.
    jumpBeamTo(centerOf(node("virus2")));
    EXPECT_EQ(plays("virusDead2"), 1);
    release();
    EXPECT_FALSE(node("laser").isVisible());
}

// The parameter is an index into kTasks, so that the test's name and its body read the same row.
class FollowingTheGuide : public Treatments, public testing::WithParamInterface<int> {
public:
    struct Task {
        const char* test;
        const char* screenshot;
        int patientIndex;
        // The openers are inherited member functions. Their pointers convert to this derived class
        // and are called on the running test object.
        void (FollowingTheGuide::*open)();
    };
    static constexpr Task kTasks[] = {
        {"FootXRay", "foot-xray", 0, &FollowingTheGuide::open<FootXRayScene>},
        {"ManMedicine", "medicine1", 1, &FollowingTheGuide::open<MakeMedicineScene>},
        {"OldWomanMedicine", "medicine2", 2, &FollowingTheGuide::open<MakeMedicineScene>},
    };
};

// The range leaves out its end: three tasks give 0, 1 and 2. A new row becomes a test by itself,
// but its name must be unique and made of letters and digits, as GoogleTest builds the test's name
// from it.
INSTANTIATE_TEST_SUITE_P(, FollowingTheGuide, testing::Range(0, static_cast<int>(std::size(FollowingTheGuide::kTasks))),
                         [](const auto& row) { return FollowingTheGuide::kTasks[row.param].test; });

TEST_P(FollowingTheGuide, AloneFinishesTheTask) {
    const Task& task = kTasks[GetParam()];
    // Set before the scene opens, as the two medicine rows open the same scene and differ in
    // nothing else that it could read.
    progress().patientIndex = task.patientIndex;
    (this->*task.open)();
    waitForGuide();
    screenshot(format("%s-guide", task.screenshot));
    followMiniSceneGuides();
    expectBackAtOpener(1);
}

TEST_F(Treatments, ThePlaythroughsReportOnceEach) {
    open<MouthLaserScene>();
    playMouthLaser();
    EXPECT_EQ(plays("level_completed"), 1) << "although the kills came close together";
    open<NoseLaserScene>();
    playNoseLaser();
    open<FootXRayScene>();
    playFootXRay();
    open<KeyPuzzleGameScene>();
    playKeyPuzzle();
    // Four scenes were played but three reports are expected, as the key puzzle makes none.
    expectBackAtOpener(3);
}

TEST_F(Treatments, TheSixthKeySetsTheFlag) {
    // The flag is static and outlives a scene, so a puzzle solved by an earlier test in the same
    // process would leave it true.
    WakeUpScene::setBKeyComplete(false);
    open<KeyPuzzleGameScene>();
    for (int key = 1; key <= 6; ++key) waitUntilSettled(format("key%d", key));
    screenshot("keys-1-start");
    const Vec2 home = node("key1").position();
    // The key that fits shows in its place once it is in.
    drag("key1", placeOfKey(3));
    waitUntilSettled("key1");
    EXPECT_LT(node("key1").position().distanceTo(home), 0.1f);
    EXPECT_NEAR(node("key1").rotation(), 0, 0.1f);

    // With key 3 left out, five keys are in and the flag must still be false.
    for (int key : {6, 2, 4, 1, 5}) drag(format("key%d", key), placeOfKey(key));
    waitFor("key5_0");
    screenshot("keys-2-last");
    EXPECT_FALSE(WakeUpScene::m_bKeyComplete);
    press("key3");
    // The last key counts as soon as it is moved over its place. The finger is still down when the
    // flag is checked.
    moveTo("key3_0", 1000);
    EXPECT_TRUE(WakeUpScene::m_bKeyComplete);
    EXPECT_NEAR(secondsUntilPop(), 1.7f, kSlack);
    // Six keys that fit give six sounds; the miss with key 1 at the start adds none.
    EXPECT_EQ(plays("keys"), 6);
    release();
    expectBackAtOpener(0);
}

TEST_F(Treatments, AWoundIsGluedBeforeItIsPlastered) {
    open<XRayScene>();
    waitForGuide();
    screenshot("wound-1-start");
    drag(anyNodeAt(centerOf(node("jiaobu"))), "hurtRect");  // Too early.
    EXPECT_EQ(plays("touch"), 0);
    followGuide();
    wait(0.9f);  // The glue spreads.
    screenshot("wound-2-glue");
    // The first guide led to the glue. This one leads to the plaster, which is accepted now that
    // the glue is on.
    followGuide();
    secondsUntilPlayed("level_completed");
    screenshot("wound-3-done");
    EXPECT_EQ(node("hurt2").opacity(), 255);
    expectBackAtOpener(0);
}

}  // namespace

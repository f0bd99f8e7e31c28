/*
 * Plays the ear puzzle, the nose sucker and the two wire scenes with simulated touches, and judges
 * them by node state, sound counts and the fixture's count of reports. The tests open their scene
 * through the fixture, mix wrong moves with right ones, and finish by checking that the opener
 * runs again with the expected number of reports.
 */
#include "GamePlay/Clearing/NoseSuckerScene.h"
#include "GamePlay/Puzzles/EarPuzzleGameScene.h"
#include "GamePlay/Wires/CureThroatScene.h"
#include "GamePlay/Wires/LinkWireScene.h"
#include "Tests/GamePlay/MiniSceneFixture.h"

using namespace driver;
using namespace engine;
using play::waitForFade;

namespace {

using EarNoseThroat = MiniSceneFixture;

void slide(const std::string& from, const std::string& to) {
    drag(pointOn(from, node(from).worldPosition()), node(to).worldPosition());
}

TEST_F(EarNoseThroat, TheEarHasFourPiecesAndBackIsDeadDuringTheCelebration) {
    open<EarPuzzleGameScene>();
    for (int piece = 1; piece <= 4; ++piece) waitUntilSettled(format("button%d", piece));
    screenshot("ear-1-start");
    press("button1");
    EXPECT_GT(node("button1").scale(), 2);
    release();
    waitUntilSettled("button1");
    EXPECT_FLOAT_EQ(node("button1").scale(), 1);

    // The pieces go in out of numerical order, so the puzzle must not depend on 1 to 4 being
    // placed in turn.
    for (int piece : {3, 1, 4, 2}) drag(format("button%d", piece), format("endNode%d", piece));
    secondsUntilPlayed("level_completed");
    expectStarsAtCentreOf("bg");
    wait(0.3f);  // The stars spread out.
    screenshot("ear-2-done");
    EXPECT_EQ(reports_, 0);
    tap(anyNodeAt(centerOf(node("backButton"))));  // Dead meanwhile.
    // Had the tap on the back button been heard, the fade would be running by now and this wait
    // would come out near 0.
    EXPECT_GT(secondsUntilPop(), 0.5f);
    expectBackAtOpener(1);
}

TEST_F(EarNoseThroat, TheSuckerTakesWhatItRestsOn) {
    open<NoseSuckerScene>();
    for (const char* item : {"item1", "item2", "item3", "item4"}) waitUntilSettled(item);
    waitUntilSettled("tool");
    screenshot("sucker-1-start");
    // Moves the finger by the distance that the tool still lacks, so the tool and not the finger
    // lands on the point. With the finger at (100, 100), the tool at (100, 150) and the point
    // (300, 200), the finger goes to (300, 150).
    const auto bringTo = [](Vec2 point) { moveTo(finger() + point - node("tool").worldPosition(), 1000); };
    press("tool");
    bringTo(centerOf(node("item4")));
    wait(1.4f);  // Not long enough for the sucker to take it.
    screenshot("sucker-2-holding");
    // Moving off before 1.5 s must drop the count. The loop returns to item4 first and expects the
    // full 1.5 s again; a count kept at 1.4 s would take it after 0.1 s.
    bringTo({160, 60});
    for (const char* item : {"item4", "item1", "item3", "item2"}) {
        bringTo(centerOf(node(item)));
        const Node& taken = node(item);
        EXPECT_NEAR(waitUntil([&] { return taken.parent() == &node("tool"); }), 1.5f, kSlack);
        waitUntil([&] { return !taken.isVisible(); }, format("%s to vanish into the sucker", item));
    }
    release();
    screenshot("sucker-3-done");
    // The fixture has no delegate interface for this scene, so finishing shows in the sound and
    // not in a report.
    expectBackAtOpener(0);
    EXPECT_EQ(plays("level_completed"), 1);
}

TEST_F(EarNoseThroat, StringsAreJoinedThenPluckedOnce) {
    open<CureThroatScene>();
    waitForGuide();
    screenshot("throat-1-start");
    tap("Button_1");
    // A string that is not joined yet stays silent.
    EXPECT_EQ(plays("guitarString"), 0);
    slide("brokenLine2_2", "brokenLine2_1");
    followGuide();
    EXPECT_TRUE(followGuide().isTap());
    tap("Button_1");
    // Two taps have followed the joining, the guide's and this one, yet the sound has played once.
    EXPECT_EQ(plays("guitarString"), 1);
    followGuide();
    secondsUntilPlayed("level_completed");
    wait(0.3f);  // The stars spread out.
    screenshot("throat-2-done");
    expectBackAtOpener(0);
    EXPECT_EQ(plays("level_completed"), 1);
}

TEST_F(EarNoseThroat, AWireJoinsOnlyItsOwnOtherEnd) {
    open<LinkWireScene>();
    slide("brokenLine1_1", "brokenLine3_2");
    EXPECT_EQ(plays("ok"), 0);
    followGuide();
    // Joined by hand, starting from its second end. The guide is followed three times in all, so
    // it has to leave out this wire for the four to be complete.
    slide("brokenLine4_2", "brokenLine4_1");
    waitUntilSettled("line4");
    screenshot("wires");
    followGuide();
    followGuide();
    EXPECT_EQ(reports_, 0);
    expectBackAtOpener(1);

    // As no scene opens it, it has no delegate either.
    TransitionFadeWithWhite::getInstance()->pushOrPopScene(LinkWireScene::scene());
    waitFor<LinkWireScene>();
    waitForFade();
    for (int wire = 1; wire <= 4; ++wire) followGuide();
    // Still the 1 from the first run, as the count is not reset: the run without a delegate adds
    // nothing.
    expectBackAtOpener(1);
}

TEST_F(EarNoseThroat, BackBeforeTheJoinedWiresPopReportsNothing) {
    open<LinkWireScene>();
    for (int wire = 1; wire <= 4; ++wire) followGuide();
    // Tapped between the last join and the scene's own pop. The report belongs to that pop, so
    // leaving first means that none comes.
    tap("backButton");
    expectBackAtOpener(0);
}

}  // namespace

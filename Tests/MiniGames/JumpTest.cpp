/*
 * Checks how tilting moves the jumper sideways, and how its height decides the score and the end.
 * The first test enters through the reminder and tap-to-start screens and steers by hand; the
 * second lets the scripted player play while an observer follows the height frame by frame.
 */
#include "MiniGames/Jump/JumpGameLayer.h"
#include "Tests/MiniGames/ArcadeTest.h"
#include "Tests/MiniGames/GamesPlay.h"

using namespace engine;
using namespace driver;
using namespace play;

namespace {

using Jump = ArcadeTest;

TEST_F(Jump, TheTiltSteersAndTheScreenWraps) {
    launchGameAt([] { return MiniGameReminder::scene(kJumpGame, false); });
    tap("start");
    waitFor<MiniGameTapLayer>();
    screenshot("tap-to-start");
    tap(anyChildOf(pointOn(find<MiniGameTapLayer>(), windowSize().center())));
    waitUntil(isArcadePlaying);
    const Jumper& jumper = *find<Jumper>();
    tilt(0, 0.2f);
    screenshot("jump-start");
    tilt(1, 10 * kFrameSeconds);
    EXPECT_FLOAT_EQ(jumper.position().x, 160 + 75);
    tilt(0.6f, 12 * kFrameSeconds);
    // Ten frames moved it 75, so 7.5 a frame: 235 + 12 * 7.5 = 325 passes the edge at 320 and
    // comes out at 0.
    EXPECT_EQ(jumper.position().x, 0);
    tilt(-0.6f, kFrameSeconds);
    EXPECT_EQ(jumper.position().x, 320);
}

TEST_F(Jump, TheScoreIsTwiceTheHeightAndAFallOfAScreenIsTheEnd) {
    const MiniGameLayer& game = startFreePlay(kJumpGame);
    const Jumper& jumper = *find<Jumper>();
    float highest = 0, height = 0, lastTop = 0;
    setFrameObserver([&] {
        // Updated only while rising, so during the last fall it keeps the height at which that
        // fall began.
        if (jumper.position().y > height) lastTop = jumper.position().y;
        height = jumper.position().y;
        highest = std::max(highest, height);
        if (game.frames() == 60 && game.isPlaying()) screenshot("jump");
    });
    playArcadeGame();
    setFrameObserver({});
    EXPECT_GT(lastTop - height, 480);
    // The fall is noticed on the first frame beyond 480, which may overshoot by part of a frame's
    // way.
    EXPECT_LT(lastTop - height, 480 + 17);
    EXPECT_GT(highest, 675);
    openArcadeResult();
    EXPECT_EQ(shownNumber("finalScore"), static_cast<int>(2 * highest));
}

}  // namespace

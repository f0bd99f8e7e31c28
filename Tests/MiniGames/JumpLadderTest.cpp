/*
 * Plays the ladder game through its two buttons and checks the score, the frame counts and where
 * the runner stands. Jumps wait until the runner is still, so the score can be read straight after
 * them.
 */
#include "Tests/MiniGames/ArcadeTest.h"
#include "Tests/MiniGames/GamesPlay.h"

using namespace engine;
using namespace driver;
using namespace play;

namespace {

using JumpLadder = ArcadeTest;

void jump(int steps) {
    tap(steps == 1 ? "oneStep" : "twoSteps");
    waitUntilStill("runner");
}

TEST_F(JumpLadder, StepFiveIsABombAndTheBannerFollowsEighteenFramesLater) {
    const MiniGameLayer& game = startFreePlay(kJumpLadderGame);
    screenshot("stairs-start");
    jump(1);
    EXPECT_EQ(game.score(), 1);
    jump(2);
    EXPECT_EQ(game.score(), 3);
    // Tapped without jump(), whose wait for the runner to rest would run past the frame that is
    // looked for.
    tap("twoSteps");
    int frameOfTheBang = 0;
    while (spritesShowing("baozha").empty() && game.isPlaying()) {
        // Taken before each step, so it ends as the last frame without the picture.
        frameOfTheBang = game.frames();
        step();
    }
    // The final score of 3 is 1 + 2, so neither this jump nor the one onto the bomb counts.
    jump(1);
    waitFor<MiniGameGameOver>();
    EXPECT_EQ(game.frames() - frameOfTheBang, 18);
    openArcadeResult();
    EXPECT_EQ(shownNumber("finalScore"), 3);
}

TEST_F(JumpLadder, ThereIsAlwaysAWayUpUntilTheClockRunsOut) {
    const MiniGameLayer& game = startFreePlay(kJumpLadderGame);
    int climbed = 0;
    while (game.frames() < 1150) {
        const int steps = isBombAhead(2) ? 1 : 2;
        jump(steps);
        ASSERT_EQ(game.score(), climbed += steps);
        // A double step can go from 19 to 21, so both counts take the picture.
        if (climbed == 20 || climbed == 21) screenshot("stairs");
    }
    waitFor<MiniGameGameOver>();
    EXPECT_EQ(game.frames(), 1200);
}

TEST_F(JumpLadder, AButtonHeldAsTheClockRunsOutClimbsNoMoreWhenLetGo) {
    const MiniGameLayer& game = startFreePlay(kJumpLadderGame);
    while (game.frames() < 1195) step();
    press("oneStep");
    waitFor<MiniGameGameOver>();
    const Vec2 standing = node("runner").position();
    release();
    wait(0.5f);
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(node("runner").position(), standing);
}

}  // namespace

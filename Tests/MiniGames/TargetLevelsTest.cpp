/*
 * Plays each target level of a game with the scripted player and allows it three tries per level;
 * the suite runs once for each listed game.
 */
#include "Tests/AppShell/GameTest.h"
#include "Tests/MiniGames/ArcadePlay.h"

using namespace engine;
using namespace driver;
using namespace play;

namespace {

class TargetLevels : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(TargetLevels, ASlowPlayerWinsEveryLevelOfTheGameWithinThreeTries) {
    launchGame();
    int played = 0;
    for (const MiniGameLevelData& row : miniGames().getMiniLevelInfo()) {
        // The table holds the levels of several games, so the other games' rows are passed over.
        if (row.gameId != GetParam()) continue;
        SCOPED_TRACE(format("level %d", row.level));
        miniGames().playMiniGameWithTargetMode(nullptr, row.level);
        EXPECT_LE(winTargetGame(), 3);
        ++played;
    }
    // Without this, a game that has no rows would pass untested.
    EXPECT_GT(played, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, TargetLevels,
                         testing::Values(kFindDiffGame, kSortingGame, kWhackBooGame, kJumpGame, kBirdFlyGame,
                                         kFishingGame, kBreakOutGame, kJumpLadderGame));

}  // namespace

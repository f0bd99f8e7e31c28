/*
 * Checks the growing grids, the score, the clock and the cost of a miss in the odd-picture game.
 * The grid's size is read from where the pictures stand, and each find is followed by a wait for
 * the next grid, because touches are not taken in between.
 */
#include "MiniGames/FindDiff/MiniGameFindDiffScene.h"
#include "Tests/MiniGames/ArcadeTest.h"
#include "Tests/MiniGames/GamesPlay.h"

using namespace engine;
using namespace driver;
using namespace play;

namespace {

using FindDiff = ArcadeTest;
using Picture = MiniGameFindDiffScene::Picture;

// Counts distinct heights and distinct sideways places, so six pictures on two heights give "2x3".
std::string shownGrid() {
    std::set<float> rows, columns;
    for (const Picture* picture : findAll<Picture>()) {
        rows.insert(picture->position().y);
        columns.insert(picture->position().x);
    }
    return format("%zux%zu", rows.size(), columns.size());
}

/// Waits until the grid has given way to the next one, shown in full, or the clock has run out.
void waitForTheNextGrid() {
    // The weak reference empties once the old picture is gone, which tells the new grid from the
    // old one.
    const WeakRef<Picture> before = find<Picture>();
    const auto isShown = [&] { return !before && find<Picture>() && find<Picture>()->opacity() == 255; };
    waitUntil([&] { return isShown() || !isArcadePlaying(); }, "the next grid");
}

TEST_F(FindDiff, EachFindIsTwoPointsAndTheGridGrowsUntilTheClockRunsOut) {
    const MiniGameLayer& game = startFreePlay(kFindDiffGame);
    const char* grids[] = {"2x2", "2x3", "3x3", "3x4", "4x4", "4x4"};
    for (int finds = 0; finds < 16; ++finds) {
        // Each size lasts three finds: finds 0 to 2 use the first entry, and find 15 uses the
        // last.
        EXPECT_EQ(shownGrid(), grids[finds / 3]);
        if (finds % 12 == 0) screenshot(format("odd-picture-%d", finds));
        tap(onArcadeGame(oddPicture()));
        ASSERT_EQ(game.score(), 2 * finds + 2);
        waitForTheNextGrid();
    }
    waitFor<MiniGameGameOver>();
    EXPECT_EQ(game.frames(), 1200);
    openArcadeResult();
    EXPECT_EQ(shownNumber("finalScore"), 32);
}

TEST_F(FindDiff, AMissCostsOnlyThePauseAndAGapIsNoMiss) {
    const MiniGameLayer& game = startFreePlay(kFindDiffGame);
    const Vec2 odd = centerOf(oddPicture());
    const std::string firstPicture = find<Picture>()->file();
    // The middle of the screen lies between the two columns, so this tap hits no picture.
    tap(onArcadeGame({160, odd.y}));
    EXPECT_FALSE(isOnScreen("marker"));
    // Mirrored about the middle, this is the other picture of the same row, and so a wrong one.
    tap(onArcadeGame({320 - odd.x, odd.y}));
    EXPECT_EQ(pictureOf(node("marker")), "select1.png");
    tap(anyNodeAt(odd));  // In the pause, which takes no touch.
    step(40);             // The pause and no more.
    EXPECT_EQ(game.score(), 0);
    EXPECT_NE(find<Picture>()->file(), firstPicture);
}

}  // namespace

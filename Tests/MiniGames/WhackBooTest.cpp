/*
 * Checks what tapping each kind of item is worth, how items come and go, and which kinds the waves
 * may bring. Since the items come at random, the game tests wait for the kind they need and
 * restart the game when it runs out of time. The last test needs no game: it asks the wave
 * generator directly, over many runs.
 */
#include "MiniGames/WhackBoo/MiniGameWhackBooLayer.h"
#include "Tests/MiniGames/ArcadeTest.h"

using namespace engine;
using namespace driver;
using namespace play;
using enum whackType;

namespace {

using WhackBoo = ArcadeTest;

// Gives the first item found that is up and of this kind, or null if there is none.
MiniGameWhackItem* raised(whackType kind) {
    for (MiniGameWhackItem* item : findAll<MiniGameWhackItem>()) {
        if (item->isUp() && item->kind() == kind) return item;
    }
    return nullptr;
}

/// Watches, through as many games as it takes, until an item of the kind stands.
MiniGameWhackItem& waitForItem(whackType kind) {
    for (int games = 0; games < 30; ++games) {
        // The wait also ends with the last second, while the game still runs and its pause button
        // can be used to restart it.
        waitUntil([kind] { return raised(kind) || arcadeGame()->secondsLeft() <= 1; }, "an item", 60);
        if (raised(kind)) return *raised(kind);
        tap("pause");
        tap("restart");
        waitFor<MiniGameCountDownLayer>();
    }
    fail("the item never came");
}

int pointsForTapOn(MiniGameWhackItem& item) {
    // The score is compared directly around the tap, so points that arrived on a later frame would
    // not be seen.
    const int before = arcadeGame()->score();
    tap(item);
    return arcadeGame()->score() - before;
}

TEST_F(WhackBoo, EachKindScoresAsItShould) {
    startFreePlay(kWhackBooGame);
    MiniGameWhackItem& coin = waitForItem(Normal);
    EXPECT_EQ(pointsForTapOn(coin), 40);
    // The coin has been taken already, so a second tap on the same item adds nothing.
    EXPECT_EQ(pointsForTapOn(coin), 0);
    EXPECT_EQ(pointsForTapOn(waitForItem(Double)), 200);

    MiniGameWhackItem& shielded = waitForItem(Shielded);
    screenshot("whack");
    // The first tap earns nothing and the second earns the points.
    EXPECT_EQ(pointsForTapOn(shielded), 0);
    EXPECT_EQ(pointsForTapOn(shielded), 100);
    step(15);  // Halfway up the points' rise, which fades as it goes.
    screenshot("whack-points");

    MiniGameWhackItem& clock = waitForItem(Time);
    EXPECT_EQ(pointsForTapOn(clock), 5);
    step(15);  // As above.
    screenshot("whack-time");
    waitFor<MiniGameGameOver>();
    // The clock adds five seconds of 60 frames: 1141 + 300 = 1441. Restarts while waiting do not
    // matter, as the clock was tapped in the game that ends here.
    EXPECT_EQ(arcadeGame()->frames(), 1141 + 5 * 60);
    const int score = arcadeGame()->score();
    openArcadeResult();
    EXPECT_EQ(shownNumber("finalScore"), score);
}

TEST_F(WhackBoo, OnlyAnItemThatSankGrowsAsItRisesAgain) {
    startFreePlay(kWhackBooGame);
    for (const MiniGameWhackItem* item : findAll<MiniGameWhackItem>()) EXPECT_EQ(item->scale(), 1);
    MiniGameWhackItem& sinking = waitForItem(Normal);
    // Left untapped, the coin sinks and is left at scale 0. The one tapped below goes away at full
    // scale.
    waitUntil([&] { return sinking.isFree(); }, "the coin to sink", 3);
    EXPECT_EQ(sinking.scale(), 0);
    MiniGameWhackItem& taken = waitForItem(Normal);
    tap(taken);
    waitUntil([&] { return taken.isFree(); }, "the coin to go", 2);
    EXPECT_EQ(taken.scale(), 1);
}

TEST_F(WhackBoo, ABombOfTheLateWavesTakesFiveSeconds) {
    MiniGameLayer& game = startFreePlay(kWhackBooGame);
    // No real game lasts until the bombs come.
    game.addSeconds(40);
    MiniGameWhackItem& bomb = waitForItem(Bomb);
    // Bombs belong to the bands after second 25, so at least 25 * 60 = 1500 frames have passed.
    EXPECT_GT(game.frames(), 25 * 60);
    const int seconds = game.secondsLeft();
    EXPECT_EQ(pointsForTapOn(bomb), -5);
    // The tolerance allows for a second running out between the two readings.
    EXPECT_NEAR(game.secondsLeft(), seconds - 5, 1);
}

TEST_F(WhackBoo, WavesKeepToTheirBands) {
    // A band runs from the second after the previous band's last one through its own lastSecond.
    struct Band {
        int lastSecond;
        std::set<whackType> kinds;
        int mostBombs;
    };
    const Band bands[] = {{5, {Normal, Double}, 0},
                          {15, {Normal, Double, Shielded}, 0},
                          {25, {Normal, Double, Shielded, Time}, 0},
                          {35, {Normal, Double, Shielded, Bomb}, 3},
                          {45, {Normal, Double, Shielded, Time, Bomb}, 4},
                          {70, {Normal, Double, Shielded, Bomb}, 4}};
    std::map<int, std::set<whackType>> seen;
    for (int game = 0; game < 200; ++game) {
        WhackWaves waves;
        // Declared outside the inner loop so that it carries on: the first band takes seconds 1 to
        // 5, the next 6 to 15.
        for (int second = 1; const Band& band : bands) {
            std::multiset<whackType> items;
            for (; second <= band.lastSecond; ++second) {
                const std::vector<whackType> wave = waves.next(second);
                ASSERT_LE(wave.size(), 4u);
                items.insert(wave.begin(), wave.end());
            }
            ASSERT_LE(items.count(Time), 1u);
            ASSERT_LE(static_cast<int>(items.count(Bomb)), band.mostBombs);
            seen[band.lastSecond].insert(items.begin(), items.end());
        }
    }
    // Equality works both ways: a kind that strays into a band fails, and so does one that never
    // came in 200 games.
    for (const Band& band : bands) EXPECT_EQ(seen[band.lastSecond], band.kinds) << band.lastSecond;
}

}  // namespace

/*
 * Checks the brick layouts, the scoring and the gifts of the brick game. The gift test plays
 * through catchTheLowest, which keeps the paddle under the lowest ball or falling gift, while
 * playUntil starts new games until the wanted gift has come. Bricks left plus points scored serve
 * as the common check, since that sum must stay at the layout's brick count.
 */
#include "MiniGames/BreakOut/BreakOutPieces.h"
#include "MiniGames/BreakOut/BrickLayouts.h"
#include "Tests/MiniGames/ArcadeTest.h"
#include "Tests/MiniGames/GamesPlay.h"

using namespace engine;
using namespace driver;
using namespace play;
using namespace breakout;

namespace {

using BreakOut = ArcadeTest;

int bricksAndPoints() {
    return findAll<Brick>().size() + arcadeGame()->score();
}

/// One frame of a quick player, who stays under whatever is lowest. The finger is down, low on the screen.
void catchTheLowest() {
    // Starts far above the field, so that anything on the screen is lower and an empty screen
    // sends the paddle to the middle.
    Vec2 lowest(160, 1000);
    for (Node* thing :
         nodesWhere([](Node& node) { return dynamic_cast<Ball*>(&node) || dynamic_cast<PropElement*>(&node); })) {
        if (isOnScreen(thing) && thing->position().y < lowest.y) lowest = thing->position();
    }
    const Vec2 goal(std::clamp(lowest.x, 68.f, 252.f), 60);
    // The finger is up after a release or in a new game, and has to take hold of the paddle again
    // before it can drag.
    if (!director().input().isTouching()) press(onArcadeGame({find<breakout::Plate>()->position().x, 60}));
    goal == finger() ? step() : moveTo(goal, 320);
}

void playUntil(const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == 30000) fail("the gift never came");
        if (!isArcadePlaying()) ArcadeTest::playAgain();
        catchTheLowest();
    }
}

TEST(BrickLayouts, HaveTheirCounts) {
    std::vector<int> counts;
    for (const auto& rows : kLayouts) {
        int& count = counts.emplace_back();
        for (const std::string_view row : rows) {
            ASSERT_EQ(row.size(), 12u);
            // A dot is an empty place; every other character is a brick.
            count += 12 - std::ranges::count(row, '.');
        }
    }
    EXPECT_THAT(counts, testing::ElementsAre(114, 114, 109));
}

TEST_F(BreakOut, EachBrickIsAPointAndTheLastBallIsTheEnd) {
    const MiniGameLayer& game = startFreePlay(kBreakOutGame);
    const int bricks = bricksAndPoints();
    EXPECT_THAT(bricks, testing::AnyOf(114, 109));
    // Nobody moves the paddle here, so the ball is lost sooner or later.
    waitFor<MiniGameGameOver>(120);
    EXPECT_EQ(find<Ball>(), nullptr);
    EXPECT_GT(game.score(), 0);
    EXPECT_EQ(bricksAndPoints(), bricks);
    openArcadeResult();
    EXPECT_EQ(shownNumber("finalScore"), game.score());
}

TEST_F(BreakOut, GiftsGiveAnExtraBallAndARocket) {
    startFreePlay(kBreakOutGame);
    playUntil([] { return findAll<Ball>().size() == 2; });
    std::vector<int> ballTags;
    for (const Ball* ball : findAll<Ball>()) ballTags.push_back(ball->tag());
    EXPECT_THAT(ballTags, testing::UnorderedElementsAre(10, 11));
    playUntil([] { return find<Rocket>() && isArcadePlaying(); });
    screenshot("bricks");
    // The reference keeps the rocket alive after it leaves the field, so that the loop below can
    // still ask for its parent.
    const Ref<Rocket> rocket = find<Rocket>();
    EXPECT_EQ(rocket->tag(), 100);
    release();
    // A tap at height 140 does not launch the rocket, while one at 150 does.
    tap(onArcadeGame({160, 140}));
    EXPECT_FALSE(rocket->isFlying());
    tap(onArcadeGame({160, 150}));
    EXPECT_TRUE(rocket->isFlying());
    while (rocket->parent() && isArcadePlaying()) {
        catchTheLowest();
        step();
        // A brick that touches the rocket but lies below its centre has been flown through instead
        // of broken.
        const auto isPassed = [&](Brick* brick) {
            return meet(*brick, *rocket) && brick->position().y < rocket->position().y;
        };
        ASSERT_TRUE(std::ranges::none_of(findAll<Brick>(), isPassed));
    }
    EXPECT_THAT(bricksAndPoints(), testing::AnyOf(114, 109));
}

}  // namespace

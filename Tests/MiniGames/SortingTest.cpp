/*
 * Checks the sorting game's boxes, its score and its answer to swipes that are wrong, short,
 * misplaced or overlapping. The swipes come from the sorting player's helpers where they should
 * work, and are made by hand where they should do nothing.
 */
#include "Tests/MiniGames/ArcadeTest.h"
#include "Tests/MiniGames/SortingPlay.h"

#include "MiniGames/Sorting/MiniGameSortingScene.h"

using namespace engine;
using namespace driver;
using namespace play;

namespace {

using Sorting = ArcadeTest;

int shownBoxes() {
    return nodesWhere([](Node& node) { return node.tag() >= 100 && node.tag() <= 103 && node.isVisible(); }).size();
}

TEST_F(Sorting, BoxesOpenAtSixAndTwelveAndNoToyComesFourTimes) {
    const MiniGameLayer& game = startFreePlay(kSortingGame);
    for (int sorted = 0; sorted < 40; ++sorted) {
        ASSERT_EQ(game.score(), sorted);
        // Two boxes for scores 0 to 5, three for 6 to 11, and four from 12 on.
        EXPECT_EQ(shownBoxes(), sorted < 6 ? 2 : sorted < 12 ? 3 : 4);
        std::set<int> categories;
        for (const SortActor* toy : findAll<SortActor>()) categories.insert(toy->category());
        // At no time may the toys on the table all be of one category.
        EXPECT_GT(categories.size(), 1u);
        if (sorted == 12) screenshot("sorting");
        sortFrontToy();
        // The next toy can reach the front before the score has changed, and the next round
        // asserts the score at once.
        waitUntil([&] { return game.score() > sorted; }, "the toy to count");
    }
    waitFor<MiniGameGameOver>();
    EXPECT_EQ(game.frames(), 1200);
    openArcadeResult();
    EXPECT_EQ(shownNumber("finalScore"), 40);
}

TEST_F(Sorting, AWrongSwipeBlinksAndAShortOrFarOneDoesNothing) {
    const MiniGameLayer& game = startFreePlay(kSortingGame);
    SortActor* front = find<SortActor>();
    swipeFrontToy(false);
    // The toy is hidden only for moments, so the wait has to begin right after the swipe.
    waitUntil([&] { return !front->isVisible(); }, "a blink", 0.25f);
    waitUntilSettled(*front);
    EXPECT_LT(centerOf(*front).distanceTo(centerOf(node("front"))), 1);
    for (const int side : {-1, 1}) {
        // This one starts on the toy but goes only 30, half of what swipeFrontToy uses. The next
        // is long enough, but starts elsewhere.
        swipe(onArcadeGame(centerOf(node("front"))), {30 * side, 0});
        swipe(anyNodeAt({200, 200}), {80 * side, 0});  // Beside it.
    }
    wait(0.5f);
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(audio::timesPlayed("sound/MiniGames/Sorting/slWrong.mp3"), 1);
}

TEST_F(Sorting, AFingerPutDownWhileAToyFliesSwipesOnlyByItsOwnWay) {
    const MiniGameLayer& game = startFreePlay(kSortingGame);
    swipeFrontToy(true);
    // Where the swipe ended, before the toy is in its box: a small move of this finger is no swipe.
    press(onArcadeGame(finger()));
    waitUntil([] { return shownNumber("score") == 1; }, "the toy in its box");
    // Measured from this finger's own start the way is 3. Added to the earlier swipe it would be
    // long enough to move the next toy, which would change the score or play the wrong sound.
    moveTo(finger() + Vec2(3, 0));
    release();
    wait(0.5f);
    EXPECT_EQ(game.score(), 1);
    EXPECT_EQ(audio::timesPlayed("sound/MiniGames/Sorting/slWrong.mp3"), 0);
}

}  // namespace

/*
 * Plays the gift box game, in which a key is hidden in one of three boxes, and checks winning,
 * missing, closing and starting again. The fixture is the layer's delegate as well, and writes
 * each callback into one string, so that tests can compare which came and in what order. One layer
 * serves a whole test and is shown and closed repeatedly.
 */
#include "Progress/Rewards/GiftBoxLayer.h"
#include "Tests/Progress/RewardsFixture.h"
#include "Tests/Progress/RewardsPlay.h"

using namespace engine;
using namespace driver;

namespace {

// The strings in heard end in a space, so a full win reads "won done hidden ". Tests clear it when
// they need to judge one game alone.
struct GiftBox : GameTest, GiftBoxLayerDelegate {
    GiftBox() {
        game = launchAtStage().addChild(kb::loadLayout<GiftBoxLayer>(GiftBoxLayer::kLayout, windowSize()));
        game->setText("Find this key, you can unlock the next game!");
        game->setDelegate(this);
        game->setHideEndCallback([this] { heard += "hidden "; });
    }

    void GiftBoxLayerComplete() override {
        heard += "won ";
        game->setText("         Congratulations！        you got the key.");
    }
    void GiftBoxLayerDone() override { heard += "done "; }

    void tapBox() { tap("giftBox3/box"); }
    void waitForBoxes() {
        waitUntil([this] { return game->isWaitingForTap(); });
    }
    void close() {
        tap(game->getCloseButton());
        waitUntil([this] { return !game->isVisible(); });
    }

    /// Starts games until the first tap of one misses, and leaves that one showing its retry button.
    void playToAMiss() {
        // A first tap misses two times in three.
        constexpr int kMostGames = 20;
        // With one hit in three, 20 hits in a row come about once in 3.5 billion runs, so reaching
        // the limit means that something is wrong.
        for (int games = 0; games < kMostGames; ++games) {
            heard.clear();
            game->show();
            waitForBoxes();
            tapBox();
            waitUntil([] { return isOnScreen("doneButton") || isOnScreen("retryButton"); }, "the gift box's result");
            // A win is reported to the delegate by the time a button shows, so an empty string
            // means a miss.
            if (heard.empty()) return;
            tap("doneButton");
            waitUntil([this] { return !game->isVisible(); }, "the gift box to close");
        }
        fail(format("the first tap hit the key in %d games in a row", kMostGames));
    }

    GiftBoxLayer* game = nullptr;
    std::string heard;
};

TEST_F(GiftBox, IsWonWithinThreeTaps) {
    std::set<int> tapsNeeded;
    for (int round = 0; round < 40; ++round) {
        heard.clear();
        game->show();
        tapsNeeded.insert(play::winGiftBox());
        EXPECT_EQ(heard, "won done hidden ");
    }
    // The set is sorted and drops repeats, so over the 40 rounds each of 1, 2 and 3 must occur and
    // nothing else.
    EXPECT_THAT(tapsNeeded, testing::ElementsAre(1, 2, 3));
}

TEST_F(GiftBox, AMissShowsTheKeyInTheNextBoxAndClosingWinsNothing) {
    game->show();
    wait(0.8f);  // The key goes into its box.
    screenshot("gift-box-key-in");
    // Closes in the middle of the opening animation, before any box can be tapped.
    close();
    playToAMiss();
    screenshot("gift-box-miss");
    // The tap was on box 3, and the next one after it is box 1, as the count goes round.
    EXPECT_TRUE(isOnScreen("giftBox1/key"));
    EXPECT_FALSE(isOnScreen("giftBox3/key"));
    close();
    // playToAMiss cleared the string before its last game, so this is the close just made.
    EXPECT_EQ(heard, "hidden ");

    game->show();
    EXPECT_FALSE(node("retryButton").isVisible());
    game->setGiftTexture("Kit/heart.png");
    constexpr int kMostTaps = 20;
    // The tap stays on the same box, and each miss goes on through the retry button until the key
    // is hit.
    for (int taps = 0; !isOnScreen("doneButton"); ++taps) {
        if (taps == kMostTaps) fail(format("the gift box was not won in %d taps", kMostTaps));
        if (isOnScreen("retryButton")) tap("retryButton");
        waitForBoxes();
        tapBox();
        waitUntil([] { return isOnScreen("doneButton") || isOnScreen("retryButton"); }, "the gift box's result");
    }
    waitUntilStill("doneButton");
    screenshot("gift-box-won");
    EXPECT_EQ(node<Sprite>("giftBox3/key").file(), "Kit/heart.png");
    EXPECT_FALSE(game->getCloseButton()->isVisible());
}

TEST_F(GiftBox, StartsAfreshWheneverItWasClosed) {
    // The first four times fall within the five seconds of the opening, and the last falls after
    // it, when the boxes already wait for a tap.
    for (const float closedAfter : {0.6f, 1.4f, 1.9f, 3.f, 6.f}) {
        SCOPED_TRACE(closedAfter);
        game->show();
        wait(closedAfter);
        close();
        game->show();
        // The key goes in and the boxes spin for five seconds, without an answer to any tap.
        const long start = director().frameCount();
        // Stops a little short of the five seconds. An action or a state left over from the closed
        // game would let a tap through or show a button early.
        while (director().frameCount() - start < 4.8f * kFramesPerSecond) {
            tap(anyNodeAt(centerOf(node("giftBox3/box"))));
            ASSERT_FALSE(game->isWaitingForTap() || node("retryButton").isVisible() || node("doneButton").isVisible());
        }
        waitForBoxes();
        close();
    }
}

}  // namespace

/*
 * Exercises two overlays that lie on top of a scene: the bar that asks for a rating, and the icon
 * of a friend game with the sticker that may take its place. Remote settings and the answers of
 * the Java side decide what may show, so they are set before the service is asked. The results are
 * read from the nodes on screen and from the recorded Java calls. The bar must be still before a
 * vote, and the icon must be out of its cloud before a tap.
 */
#include "Progress/Overlays/FriendGameAdService.h"
#include "Progress/Overlays/RatingBarService.h"
#include "Tests/Progress/RewardsFixture.h"

using namespace engine;
using namespace driver;
using namespace testing;

namespace {

using Overlays = GameTest;
using kb::RatingBarLayer;
using kb::RatingBarService;

// Five stars need no tap on a star, since the vote goes out with the bar as it opened. The bar
// must be gone directly after the vote, without a wait.
void vote(int stars) {
    // The bar bounces in, and a button that grows under the finger misses its release.
    waitUntilStill("ratingVote");
    if (stars < 5) tap(format("ratingStar%d", stars));
    screenshot(format("rating-%d", stars));
    tap("ratingVote");
    EXPECT_FALSE(find<RatingBarLayer>());
}

// The button's parent carries the picture, which is one of the effect files while the cloud plays.
// The button is looked for first because it does not exist until an icon shows.
void waitForFriendGame() {
    waitUntil(
        [] {
            const Node* icon = find("friendGameButton") ? node("friendGameButton").parent() : nullptr;
            const auto* picture = dynamic_cast<const Sprite*>(icon);
            return isOnScreen(icon) && picture && !picture->file().starts_with("friendGame/effect_");
        },
        "the friend game out of its puff of cloud");
}

TEST_F(Overlays, TheRatingIsAskedForUntilItIsGood) {
    launchAtStage();
    RatingBarService::showRating(0.5f);
    RatingBarService::showRating(0);
    // Two requests in a row must share one bar.
    EXPECT_THAT(findAll<RatingBarLayer>(), SizeIs(1));
    vote(2);
    EXPECT_EQ(java().count("sendRatingEmail"), 1);

    RatingBarService::showRating(0);
    vote(3);
    EXPECT_THAT(messageBoxes(), ElementsAre(StartsWith("Thanks for you feedback on")));
    RatingBarService::showRating(0);
    // After the vote of three a plain request brings no bar any more, while passing true, as
    // below, still does.
    EXPECT_FALSE(find<RatingBarLayer>());

    RatingBarService::showRating(true, 0);
    vote(5);
    EXPECT_EQ(java().count("gotoRateApp"), 1);
}

TEST_F(Overlays, AFriendGameShowsAtTheEdgeOrTheStickerDoes) {
    setRemoteSettings("", R"("show_friend_game": true, "show_stickee": true)");
    launchAtStage();
    using enum kb::FriendGameAdService::ADPosition;
    auto& service = *kb::FriendGameAdService::getInstance();
    service.showAD(true, MiddleRight);
    // The settings allow the overlay, but the Java side has no game to give yet, so nothing shows.
    EXPECT_FALSE(find("friendGameButton"));

    java().answer("isFriendGamesHasAd", true);
    for (const int game : {0, 1, 2}) {
        java().answer("getCurrentFriendGamesType", game);
        service.showAD(true, MiddleRight);
        waitForFriendGame();
        screenshot("friend-game");
        EXPECT_NEAR(centerOf(node("friendGameButton")).x, 290, 1);
        tap("friendGameButton");
        // The icon has to leave before the next round, or the wait there could be met by the old
        // one.
        waitUntil([] { return !isOnScreen("friendGameButton"); }, "the friend game to go");
        EXPECT_THAT(java().calls("openFriendGamesAdType").back().arguments, ElementsAre(jni::Value(game)));
    }

    java().answer("isStickeeReady", true);
    int icons = 0;
    // The service picks between icon and sticker by chance. About 70 in 100 should be icons, so
    // 400 requests give 280; the spread is about 9, which makes the margin of 40 wide enough to
    // pass reliably.
    for (int request = 0; request < 400; ++request) {
        service.showAD(true, TopLeft);
        icons += find<kb::FriendGameAdLayer>()->getShowingAdType() == kb::FriendGameAdLayer::AdType::Icon;
    }
    EXPECT_NEAR(icons, 280, 40);
    service.showAD(false, TopLeft);
    waitUntil([] { return !isOnScreen("friendGameButton"); }, "the friend game to go");
    // Hiding has to reach the sticker as well, and the last call shows it.
    EXPECT_EQ(java().calls("showMCAdStickee").back().arguments.front(), jni::Value(false));
}

TEST_F(Overlays, TheFriendGameTakesASecondTapAsItLeaves) {
    setRemoteSettings("", R"("show_friend_game": true)");
    launchAtStage();
    java().answer("isFriendGamesHasAd", true);
    java().answer("getCurrentFriendGamesType", 2);
    kb::FriendGameAdService::getInstance()->showAD(true, kb::FriendGameAdService::ADPosition::MiddleRight);
    waitForFriendGame();
    tap("friendGameButton");
    tap("friendGameButton");  // Again, as it leaves.
    EXPECT_EQ(java().count("openFriendGamesAdType"), 2);
    // Counts just the events with this exact name, so other logged events do not disturb it. Both
    // taps must be logged as well as opened.
    EXPECT_EQ(std::ranges::count_if(java().calls("flurryLogEventForApp"),
                                    [](const jni::Call& call) {
                                        return call.arguments.front() == jni::Value("ClickAdGame:Rocket Recess");
                                    }),
              2);
    waitUntil([] { return !isOnScreen("friendGameButton"); }, "the friend game to go");
}

TEST_F(Overlays, AFriendGameThatIsNoLongerPromotedStillOpensAsItLeaves) {
    setRemoteSettings("", R"("show_friend_game": true)");
    launchAtStage();
    java().answer("isFriendGamesHasAd", true);
    java().answer("getCurrentFriendGamesType", 1);
    auto& service = *kb::FriendGameAdService::getInstance();
    service.showAD(true, kb::FriendGameAdService::ADPosition::BottomLeft);
    waitForFriendGame();
    // From here on the Java side names no game, so the icon has to remember game 1 from when it
    // was shown; asking again at the tap would give -1.
    java().answer("getCurrentFriendGamesType", -1);
    service.showAD(false, kb::FriendGameAdService::ADPosition::BottomLeft);
    tap("friendGameButton");
    EXPECT_THAT(java().calls("openFriendGamesAdType").back().arguments, ElementsAre(jni::Value(1)));
    EXPECT_EQ(java().calls("flurryLogEventForApp").back().arguments.front(), jni::Value("ClickAdGame:Puppy Parlour"));
    waitUntil([] { return !isOnScreen("friendGameButton"); }, "the friend game to go");
}

}  // namespace

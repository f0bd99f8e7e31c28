// The way through the arcade's pages, shown with the sorting game, whose score a player can choose.
#include "AppShell/AppShell.h"
#include "Common/Guides/NurseGuides.h"
#include "MiniGames/Common/MiniGamePause.h"
#include "MiniGames/Result/MiniGameResult.h"
#include "Progress/GameDiamondService.h"
#include "Tests/MiniGames/ArcadeTest.h"
#include "Tests/MiniGames/SortingPlay.h"

using namespace engine;
using namespace driver;
using namespace play;
using testing::ElementsAre;

namespace {

using ArcadeFlow = ArcadeTest;

// A player with nothing stored counts as having 20, the sum that the tests' expected balances
// start from.
int balance() {
    return settings().getInt("PROJECT_GAME_DIAMOND", 20);
}

/// Opens the list with the sorting game alone, paying `money` for a score of `maxScore`.
void openListPaying(int money, int maxScore) {
    // The launch comes first, and the catalogue is set before the list's scene is created from it.
    // With 30 and 100, for example, a score of 50 pays 15.
    launchGame();
    ArcadeTest::setCatalogue(format("gameId,order,visible,maxDiamond,maxScore\n3,1,1,%d,%d\n", money, maxScore));
    director().pushScene(MiniGameMainPage::scene());
}

// Each toy sorted is worth one point, so the count is also the score that the tests expect.
void sortToys(int count) {
    for (int toy = 0; toy < count; ++toy) sortFrontToy();
}

// Nothing is touched meanwhile, so the score stays as it was. The limit of 25 leaves room for a
// whole round.
void letTheClockRunOut() {
    waitFor<MiniGameGameOver>(25);
}

// Needs the list on top, and leaves the result page open with its buttons ready.
void playFromListScoring(int score) {
    tap("game3");
    startArcadeGame();
    sortToys(score);
    letTheClockRunOut();
    openArcadeResult();
}

void quitToList() {
    tap("quit");
    waitFor<MiniGameMainPage>();
}

/// Starts a target play of the sorting game over the title, as a street does.
void openTargetPlay(int target, std::vector<bool>& outcomes) {
    // The callback keeps a reference to the caller's vector, which must outlive the play. Each
    // report appends an entry, so a test can tell no answer from one answer and from a repeated
    // one.
    launchGame();
    const auto guide = MiniGameGuideLayer::layerWithCSLoader();
    guide->setTargetNum(target);
    guide->showTargetDiolague();
    miniGames().playForTarget(kSortingGame, target, guide, [&](bool reached) { outcomes.push_back(reached); });
}

/// The veil lies on the panel below its middle, and the congratulation in boxes
/// hung from the veil's top, less the banner.
void expectTheCelebrationOnThePanel() {
    // The veil must be a child of the panel, because the position checked below is in the panel's
    // coordinates.
    const Node& panel = node("panel");
    const Node& veil = node("celebration");
    ASSERT_EQ(veil.parent(), &panel);
    EXPECT_EQ(veil.zOrder(), 5);
    EXPECT_EQ(veil.anchor(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(veil.isPlacedByCorner());
    EXPECT_EQ(veil.position(), Vec2(panel.contentSize().width / 2, kMiniGameSizeDevice.height / 2 - 125 * sizeScale));
    // Measured in the veil's own coordinates. The title hangs 0.6 * 250 = 150 below this line and
    // the earned sum 0.45 * 250 = 112.5, both times sizeScale.
    const float top = veil.contentSize().height - QNAD::getAdHeight();
    for (const auto& [name, share] : {std::pair{"trophyTitle", 0.6f}, {"earned", 0.45f}}) {
        SCOPED_TRACE(name);
        const Node& text = node(name);
        EXPECT_EQ(text.parent(), &veil);
        EXPECT_EQ(text.contentSize(), Size(250 * sizeScale, 250 * sizeScale));
        EXPECT_FLOAT_EQ(text.position().y, top - share * 250 * sizeScale);
    }
}

TEST_F(ArcadeFlow, TheListShowsNineGamesAndEachHasItsTips) {
    launchGameAt(MiniGameMainPage::scene);
    EXPECT_EQ(shownNumber("balance"), 20);
    EXPECT_EQ(settings().getInt("MiniGameData#CurrentLevel"), 25);
    const std::vector<int> ids = MiniGameData::getInstance()->getGameSortList();
    ASSERT_EQ(ids.size(), 9u);
    screenshot("list");
    for (size_t index = 0; index < ids.size(); ++index) {
        const std::string cell = format("game%d", ids[index]);
        // The cells stand in two columns. index / 2 * 2 gives the left cell of the same row: 5
        // becomes 4, and 4 stays 4. Odd indices belong to the right half.
        EXPECT_EQ(node(cell).position().y, node(format("game%d", ids[index / 2 * 2])).position().y);
        EXPECT_EQ(node(cell).position().x > 160, index % 2 == 1);
        // Drags the list up until the cell's middle is at least 60 high. The first row has to be
        // in view from the start, since it has no row above it to watch.
        while (centerOf(node(cell)).y < 60) {
            drag(anyChildOf(pointOn(find<ScrollView>(), {160, 100})), {160, 250});
            waitUntilStill(format("game%d", ids[index - 2]));  // The row above, which stays in view.
        }
        if (index == 8) screenshot("list-end");
        tap(cell);
        waitFor<MiniGameReminder>();
        // The title, the list and the tips page.
        EXPECT_EQ(director().sceneCount(), 3);
        EXPECT_EQ(miniGames().getGlobleGameId(), ids[index]);
        screenshot(format("tips-%02d", ids[index]));
        director().popScene();
        waitFor<MiniGameMainPage>();
    }
}

TEST_F(ArcadeFlow, ASecondPressOfStartSoundsButDoesNotPutTheStartOff) {
    constexpr char kButtonSound[] = "sound/MiniGames/Common/button.wav";
    // Delays the start by one second after the press, which leaves time for a second press.
    setRemoteSettings(R"("time_HBannerButtonDelay_MiniGameInnerBtn": 1)");
    openListPaying(5, 1);
    tap("game3");
    waitFor<MiniGameReminder>();
    const int clicks = audio::timesPlayed(kButtonSound);
    tap("start");
    wait(0.5f);
    tap("start");
    EXPECT_EQ(audio::timesPlayed(kButtonSound), clicks + 2);
    // Half of the second has passed by the second press, so the game is due within the other half.
    // If that press began the delay anew, the game would take a full second from here.
    EXPECT_LT(waitUntil([] { return find<MiniGameLayer>() != nullptr; }), 0.5f);
}

TEST_F(ArcadeFlow, ADragOpensNothingAndTheCountDownBlocksTouches) {
    launchGameAt(MiniGameMainPage::scene);
    // A finger that moves 6 in either direction is dragging and must not open the cell, while the
    // move of 4 further down still counts as a tap.
    for (const Vec2 stray : {Vec2(6, 0), Vec2(0, 6)}) {
        swipe("game3", stray);
        EXPECT_EQ(director().sceneCount(), 2);
    }
    swipe("game3", {4, 0});
    waitFor<MiniGameReminder>();
    tap("start");
    // With no delay set remotely, the game follows the press after about 0.6 seconds.
    EXPECT_NEAR(waitUntil([] { return arcadeGame(); }), 0.6f, 0.04f);

    // Counted in frames from the moment the game appears: 240 of them, at 60 a second, make the 4
    // seconds until play begins.
    const long shownAt = director().frameCount();
    wait(0.3f);  // Into the count, which grows and fades each number for a second.
    screenshot("count-down");
    swipe(anyNodeAt(centerOf(node("front"))), {60, 0});  // The count-down keeps it from the toys.
    tap(anyNodeAt(centerOf(node("pause"))));             // Dead during the count-down.
    waitUntil(isArcadePlaying);
    EXPECT_NEAR(director().frameCount() - shownAt, 240, 2);
    EXPECT_EQ(audio::timesPlayed("sound/MiniGames/Common/Common_countdown.mp3"), 3);
    wait(1);  // Long enough for a toy swiped in the count to have been sorted.
    EXPECT_EQ(shownNumber("score"), 0);
    EXPECT_FALSE(node("bannerStrip").isVisible());
}

// The first run scores 50 of 100 and so earns 15 of 30, which takes the balance from 20 to 35. The
// second scores 1, and must leave both the balance at 35 and the best score at 50.
TEST_F(ArcadeFlow, HalfTheScorePaysHalfOnceAndTheRecordsSurviveARestart) {
    const auto play = [] {
        openListPaying(30, 100);
        tap("game3");
        startArcadeGame();
        sortToys(50);
        letTheClockRunOut();
        waitUntilSettled("ok");
        screenshot("game-over");
        EXPECT_EQ(audio::timesPlayed("sound/MiniGames/Common/counter.mp3"), 11);
        openArcadeResult();
        waitUntilSettled("quit");
        screenshot("result");
        EXPECT_EQ(shownNumber("finalScore"), 50);
        EXPECT_EQ(shownNumber("reward"), 15);
        quitToList();
        EXPECT_EQ(balance(), 35);
    };
    const auto playWorse = [] {
        openListPaying(30, 100);
        playFromListScoring(1);
        EXPECT_EQ(shownNumber("best"), 50);
        // Both runs are counted, though only the first set a record.
        EXPECT_EQ(settings().getInt("GAME_THREE_HIGHSCORE_PLAY_NUM"), 2);
        quitToList();
        EXPECT_EQ(balance(), 35);
        tap("game3");
        waitFor<MiniGameReminder>();
        EXPECT_EQ(shownNumber("best"), 50);
    };
    // The second run relies on what the first one stored, so their order matters.
    inSeparateRuns({play, playWorse});
}

// A score of 2 where 1 is the maximum pays the full 45 and no more, so the balance goes from 20 to
// 65.
TEST_F(ArcadeFlow, BackOnTheListAGemFliesAndTheBalanceCountsUp) {
    openListPaying(45, 1);
    playFromListScoring(2);
    quitToList();
    const Vec2 cell = centerOf(node("game3"));
    EXPECT_LT(centerOf(node("cellGem")).distanceTo(cell), 1);
    // It sets off half a cell lower, in the frame in which the one on the cell goes.
    const Node& gem = waitFor("gem");
    EXPECT_FALSE(node("cellGem").isVisible());
    // The picture's height is in its own units, and the parent's scale turns half of it into a
    // distance on the screen.
    const float drop =
        gem.parent()->scale() * Sprite::create(MiniGameUtil::getUICommonPath("gbar3.png"))->contentSize().height / 2;
    EXPECT_NEAR(centerOf(gem).y, cell.y - drop, 12) << "give or take the first frame of its flight";
    wait(0.3f);  // Halfway along its flight.
    screenshot("gem");
    std::set<int> shown;
    // The comma notes the shown number on every check and then asks whether the gem has gone, so
    // no number of the count is missed. The set drops the repeats.
    waitUntil([&] { return shown.insert(shownNumber("balance")), !find("gem"); });
    std::set<int> expected{65};
    // The count goes up by twos, 20, 22 and so on to 64. The last step is cut short to end on 65
    // exactly.
    for (int amount = 20; amount < 65; amount += 2) expected.insert(amount);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(miniGames().getGetCoin(), 0);
}

TEST_F(ArcadeFlow, ABalanceSpentWhileTheGemFliesIsShownAsItIs) {
    openListPaying(45, 1);
    playFromListScoring(2);
    quitToList();
    // Spent elsewhere before the count begins: the count shows what is left and ends.
    ASSERT_TRUE(GameDiamondService::getInstance()->costDiamond(50));
    waitFor("gem");
    waitUntil([] { return !find("gem"); }, "the gem to land", 3);
    EXPECT_EQ(shownNumber("balance"), 15);
    EXPECT_EQ(miniGames().getGetCoin(), 0);
}

TEST_F(ArcadeFlow, ANewTrophyPaysItsBonusAtOnceAndQuitPaysNoMore) {
    // Close enough to the next trophy that this one play reaches it.
    settings().setInt("game3nowexp", 90);
    openListPaying(30, 1);
    playFromListScoring(2);
    EXPECT_EQ(dynamic_cast<Label&>(waitFor("trophyTitle")).text(), "COPPER TROPHY!");
    // The 20 at the start, 30 for the score and 50 for the trophy. It is checked while the
    // celebration still shows, to prove that the payment does not wait for a button.
    EXPECT_EQ(balance(), 100);
    waitUntilSettled("trophyTitle");
    screenshot("trophy");
    expectTheCelebrationOnThePanel();
    tap(anyNodeAt(windowSize().center()));  // Anywhere on the veil.
    waitUntilSettled("quit");
    screenshot("result-trophy");
    quitToList();
    EXPECT_EQ(balance(), 100);
    screenshot("list-trophy");
    EXPECT_TRUE(node("game3").childByTag(100)->isVisible());
}

TEST_F(ArcadeFlow, PauseFreezesRestartsAndQuits) {
    launchGame();
    ASSERT_TRUE(audio::isMusicPlaying());
    director().pushScene(MiniGameMainPage::scene());
    tap("game3");
    EXPECT_FALSE(audio::isMusicPlaying());
    // The strong reference keeps the first game alive after the restart. The new game can then not
    // be given the same address, which the comparison of pointers below depends on.
    const Ref<MiniGameLayer> game = &startArcadeGame();
    tap("pause");
    waitFor<MiniGamePause>();
    // Read once the pause page is up. The single frame of tolerance is far less than the three
    // seconds waited, which would add some 180 if the game went on.
    const int frames = game->frames();
    wait(3);  // Paused, the game must not go on.
    screenshot("pause");
    tap("resume");
    waitFor<MiniGameLayer>();
    EXPECT_NEAR(game->frames(), frames, 1);

    tap("pause");
    tap("restart");
    // Only when the count-down shows has the new game taken the old one's place, so the pointers
    // are not compared before.
    waitFor<MiniGameCountDownLayer>();
    EXPECT_NE(arcadeGame(), game.get());
    waitUntil(isArcadePlaying);
    tap("pause");
    tap("quit");
    waitFor<MiniGameMainPage>();
    tap("close");
    waitUntil([] { return director().sceneCount() == 1; });
    // The arcade silenced the title's music when it opened, and closing it has to bring the music
    // back.
    EXPECT_TRUE(audio::isMusicPlaying());
}

TEST_F(ArcadeFlow, AReachedTargetIsCelebratedReportedOnceAndNotPaid) {
    std::vector<bool> outcomes;
    openTargetPlay(3, outcomes);
    waitUntilSettled("targetScore");
    EXPECT_TRUE(isOnScreen("targetScore")) << "the girl says it below the rules";
    screenshot("tips-target");
    startArcadeGame();
    sortToys(3);
    // The third toy reaches the target and ends the game at once. The short limit rules out that
    // the clock ended it.
    waitFor<MiniGameGameOver>(0.1f);
    wait(1.5f);  // Into the celebration, which the banner follows.
    screenshot("target-reached");
    // Together with the wait before, the OK button takes about 2.3 seconds from the banner to
    // become ready.
    EXPECT_NEAR(waitUntil([] { return node<MenuItem>("ok").isEnabled(); }), 0.8f, 0.05f);
    tap("ok");
    // 20 frames are a third of a second, so the first tap on done comes too early. The 10 frames
    // after it complete the half second, and the second tap counts.
    step(20);
    screenshot("target-won");
    tap("done");
    EXPECT_TRUE(outcomes.empty()) << "the buttons wait half a second";
    step(10);
    tap("done");
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_EQ(director().sceneCount(), 1);
    EXPECT_FALSE(miniGames().isTargetMode());
    EXPECT_EQ(balance(), 20);
    // These are the keys that an ordinary play of this game writes, so a target play leaves
    // neither experience nor a play count behind.
    EXPECT_FALSE(settings().contains("game3nowexp") || settings().contains("GAME_THREE_HIGHSCORE_PLAY_NUM"));
}

TEST_F(ArcadeFlow, TheTipsStandInFrontOfTheTownsGuide) {
    launchGame();
    // A plain layer serves as the guide here; its name lets the test find it on the screen.
    const Ref<Node> veil = ColorLayer::create(Color(67, 47, 85));
    veil->setName("veil");
    miniGames().playForTarget(kSortingGame, 3, veil);
    waitFor<MiniGameReminder>();
    EXPECT_TRUE(isOnScreen("veil")) << "the guide shows round the rules";
    EXPECT_TRUE(isOnScreen("rules"));
    screenshot("tips-over-guide");
    // The start button must still take its tap with the guide in place.
    startArcadeGame();
}

TEST_F(ArcadeFlow, WithoutAGuideTheTipsPageHoldsAnEmptyNodeInItsPlace) {
    launchGame();
    director().replaceScene(MiniGameReminder::scene(kSortingGame, true, nullptr));
    const MiniGameReminder& page = waitFor<MiniGameReminder>();
    const auto& children = page.children();
    // Looks for the guide's place by its z-order of 100, and for a node without children there.
    const auto guides = std::count_if(children.begin(), children.end(), [](const Ref<Node>& child) {
        return child->zOrder() == 100 && child->childCount() == 0;
    });
    EXPECT_EQ(guides, 1);
    EXPECT_FALSE(find("best")) << "the guide tells the target";
}

// No toy is sorted, so both rounds end at 0 of 3. Restart keeps the request open, which the check
// at the top of the second round proves, and quit then answers it with false.
TEST_F(ArcadeFlow, AMissedTargetCanBeTriedAgainOrGivenUp) {
    std::vector<bool> outcomes;
    openTargetPlay(3, outcomes);
    startArcadeGame();
    for (const char* button : {"restart", "quit"}) {
        EXPECT_TRUE(miniGames().isTargetMode() && outcomes.empty());
        letTheClockRunOut();
        openArcadeResult();
        screenshot("target-missed");
        tap(button);
    }
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_EQ(director().sceneCount(), 1);
}

TEST_F(ArcadeFlow, QuittingFromThePausePageDropsTheRequestUnanswered) {
    std::vector<bool> outcomes;
    openTargetPlay(3, outcomes);
    startArcadeGame();
    tap("pause");
    tap("quit");
    EXPECT_EQ(director().sceneCount(), 1);
    EXPECT_FALSE(miniGames().isTargetMode());
    // Neither true nor false is reported: leaving in mid-game is not the same as missing the
    // target.
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(ArcadeFlow, NoGamePlaysOnUnderItsBanner) {
    launchGame();
    for (const int id : MiniGameData::getInstance()->getGameSortList()) {
        SCOPED_TRACE(id);
        director().replaceScene(MiniGameReminder::scene(id, false));
        startArcadeGame();
        int framesUnderBanner = 0;
        // Adds one for each frame in which a game is still playing although its banner is up. The
        // observer is set only after the start, because it uses arcadeGame() without a check for
        // null.
        setFrameObserver([&] { framesUnderBanner += arcadeGame()->isPlaying() && find<MiniGameGameOver>(); });
        playArcadeGame();
        waitFor<MiniGameGameOver>();
        // One more frame, so that the observer also sees the banner after the step that added it.
        step();
        // The observer refers to this round's counter, so it must be gone before the counter is.
        setFrameObserver(nullptr);
        EXPECT_EQ(framesUnderBanner, 0);
    }
}

TEST_F(ArcadeFlow, AGameWithoutASceneLeadsBack) {
    launchGame();
    allowErrors("9.png");
    // This game has a tips page but no scene to start. Pressing start must therefore lead back to
    // the title and drop the request.
    miniGames().playForTarget(k2048Game, 1, nullptr);
    tap("start");
    waitUntil([] { return director().sceneCount() == 1; });
    EXPECT_FALSE(miniGames().isTargetMode());
}

TEST_F(ArcadeFlow, ALockedGameDoesNotOpen) {
    launchGame();
    // The player is at level 25. Game 3 needs 26 and stays locked, while game 4 needs exactly 25
    // and opens, so reaching the level is enough.
    setCatalogue("gameId,order,visible,needLevel,firstRewardBonus\n3,1,1,26,5\n4,2,1,25,15\n",
                 {.firstReward = true, .levelLock = true});
    director().pushScene(MiniGameMainPage::scene());
    waitFor<MiniGameMainPage>();
    screenshot("list-locked");
    const auto& locked = dynamic_cast<const MenuItem&>(node("game3"));
    EXPECT_EQ(locked.normalImage()->color(), Color(140, 140, 140));
    EXPECT_EQ(locked.disabledImage()->color(), kWhite) << "the picture that a locked cell shows keeps its colour";
    tap(anyNodeAt(centerOf(node("game3"))));  // Locked.
    EXPECT_EQ(director().sceneCount(), 2);
    tap("game4");
    waitFor<MiniGameReminder>();
}

TEST_F(ArcadeFlow, AdsFindTheirPlacesAndTheStickerLeavesQuitAlone) {
    // The settings and the answers have to be in place before openListPaying launches the game.
    setRemoteSettings(R"("isShow_NativeAD": true)", R"("show_friend_game": true)");
    java().answer("hasNativeAD", true);
    java().answer("getCurrentFriendGamesType", 1);
    openListPaying(5, 1);
    tap("game3");
    waitFor<MiniGameReminder>();
    screenshot("tips-ad");
    startArcadeGame();
    tap("pause");
    waitFor<MiniGamePause>();
    screenshot("pause-ad");
    tap("resume");
    waitFor<MiniGameLayer>();
    sortToys(1);
    letTheClockRunOut();
    waitUntilSettled("ok");
    screenshot("game-over-ad");
    openArcadeResult();
    // Once each for the tips, the pause and the game-over banner; the result page has the sticker
    // instead.
    EXPECT_EQ(java().count("showNativeAD"), 3);
    waitUntilSettled("quit");
    screenshot("result-sticker");
    tap("sticker");
    // The sticker must not have left the page or blocked its buttons, or quit could not be tapped
    // here.
    quitToList();
    EXPECT_EQ(java().count("openFriendGamesAdType"), 1);
    EXPECT_EQ(balance(), 25);
}

TEST_F(ArcadeFlow, OnAShortPageTheShrunkResultPanelKeepsItsMiddle) {
    setRemoteSettings("", R"("show_friend_game": true)");
    java().answer("getCurrentFriendGamesType", 0);
    java().answer("getAdHeight", 0.25f * director().frameSize().height);  // A tall banner leaves a short page.
    openListPaying(5, 1);
    playFromListScoring(1);
    waitUntilSettled("quit");
    screenshot("result-short");
    const Node& panel = node("panel");
    // If the panel had not shrunk, the position below would prove nothing about shrinking.
    ASSERT_LT(panel.scale(), 1);
    const float sticker = Sprite::create(MiniGameUtil::getUICommonPath("ui_ic_2.png"))->contentSize().height;
    // The panel's height is taken unscaled on purpose: the middle must be where it would be at
    // full size, 1.3 stickers plus half the panel above the page's bottom, so the panel shrinks
    // evenly towards it.
    EXPECT_NEAR(centerOf(panel).y, 1.3f * sticker + panel.contentSize().height / 2, 0.5f);
    quitToList();
    EXPECT_EQ(balance(), 25);
}

TEST_F(ArcadeFlow, ANativeAdLeavesTheTargetInView) {
    setRemoteSettings(R"("isShow_NativeAD": true)");
    java().answer("hasNativeAD", true);
    std::vector<bool> outcomes;
    openTargetPlay(3, outcomes);
    // The boxes are compared only after the target's text has stopped moving.
    waitUntilSettled("targetScore");
    screenshot("tips-target-ad");
    EXPECT_FALSE(node("nativePanel").worldBoundingBox().intersects(node("targetScore").worldBoundingBox()));
}

}  // namespace

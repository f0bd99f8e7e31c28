/*
 * Checks the offers that give diamonds for a video, along with the daily bonuses and the charging
 * boost. Each test chooses with setVideos how a video will turn out, launches a stage with the top
 * bar, and taps its way through an offer. The outcome is read from the balance, the message boxes
 * and the recorded calls to the Java side. A new game holds 20 diamonds, which the expected
 * balances build on. Pop-ups ignore taps while they appear, so the tests wait for a button to be
 * still before they press it.
 */
#include "Common/Layers/DiamondAlertNode.h"
#include "Common/Layers/DisplayUILayer.h"
#include "MiniGames/MiniGameMainPage.h"
#include "Progress/Rewards/ChargingBoostNode.h"
#include "Progress/Rewards/DailyBonusServiceOld.h"
#include "Progress/Rewards/VideoBonusNodes.h"
#include "Tests/Progress/RewardsFixture.h"
#include "Tests/Progress/RewardsPlay.h"

using namespace engine;
using namespace driver;
using testing::ElementsAre, testing::SizeIs;

namespace {

using Offers = GameTest;

constexpr long kDay = 86400;

/// The delays of the daily bonus's reminders so far.
std::vector<long> reminders() {
    // Picks the reminder calls by their last argument and keeps the third, the delay in seconds.
    // The list covers the whole test in the order of the calls, so later checks repeat the earlier
    // entries.
    std::vector<long> delays;
    for (const jni::Call& call : java().calls("setNotificationNew")) {
        if (call.arguments.back() == jni::Value(1107)) delays.push_back(std::get<int>(call.arguments[2]));
    }
    return delays;
}

/// Waits until the top bar shows the balance.
void waitForBalance(int diamonds) {
    // Reads the label and not the service, so it also proves that the top bar follows the balance;
    // the tests then compare balance() itself.
    waitUntil([&] { return node<Label>("diamondValue").text() == std::to_string(diamonds); },
              format("a balance of %d", diamonds));
}

// The stage owns the node once it is added, so the returned pointer is good for as long as the
// node stays there. DropDiamondNode's test relies on the height of 200 set here.
Node* embed(Node& stage, const char* layout, int tag = Node::kNoTag) {
    const Ref<Node> node = kb::KBCSLoader::createNode(layout);
    node->setPosition(80, 200);
    return stage.addChild(node, 0, tag);
}

// Sets the outcome of the video before the alert opens, since the alert may choose its offers as
// it enters. Waiting for it to leave frees the plus button for the next call.
void watchFromDiamondAlert(Videos videos) {
    setVideos(videos);
    tap("addButton");
    waitUntilStill("watchButton");
    screenshot("diamond-alert");
    tap("watchButton");
    waitUntil([] { return !find<DiamondAlertNode>(); }, "the alert to leave");
}

TEST_F(Offers, TheDiamondAlertPaysForAVideo) {
    DailyBonusServiceAux::setGotDailyBonus();  // Until then its badge takes the taps on the plus.
    launchAtStage();
    watchFromDiamondAlert(Videos::None);
    waitUntil([] { return !messageBoxes().empty(); }, "a message");
    // Without a video the alert still closes, but a message takes the place of the reward.
    EXPECT_THAT(messageBoxes(), ElementsAre("Sorry! No free offers at this time, check back later!"));
    EXPECT_EQ(balance(), 20);
    watchFromDiamondAlert(Videos::Skip);
    // A skipped video still pays 5, from 20 to 25, and a finished one pays 30, from 25 to 55.
    waitForBalance(25);
    EXPECT_EQ(balance(), 25);
    watchFromDiamondAlert(Videos::Finish);
    waitForBalance(55);
    EXPECT_EQ(balance(), 55);
}

TEST_F(Offers, TheDiamondAlertIgnoresEarlyTapsAndLeadsToTheArcade) {
    setVideos(Videos::Finish);
    launchAtStage();
    kb::showPopover(DiamondNoIOSIAPAlertNode::nodeWithCSLoader());
    // Ten frames in, the alert is there but still appearing. The tap goes to whatever lies at that
    // point, and no video may start from it.
    step(10);
    tap(anyNodeAt(centerOf(node("watchButton"))));  // Too early.
    EXPECT_EQ(java().count("showRewardedVideo"), 0);
    waitUntilStill("overButton");
    screenshot("diamond-alert-one-offer");
    // With a video ready, this alert offers the video alone; the arcade is its offer when there is
    // none.
    EXPECT_FALSE(isOnScreen("playButton"));
    tap("overButton");

    tap("counterButton");
    tap("playButton");  // As soon as the alert answers.
    waitFor<MiniGameMainPage>();
    waitUntil([] { return !find<DiamondAlertNode>(); }, "the alert to leave");
}

TEST_F(Offers, TheOneOfferAlertKeepsTheOfferThatItFirstMade) {
    launchAtStage();
    // Holding the content by reference keeps it alive while it is taken out of the pop-up and put
    // back.
    const Ref<kb::PopoverContentNode> offers = DiamondNoIOSIAPAlertNode::nodeWithCSLoader();
    kb::PopoverLayer* alert = kb::showPopover(offers);
    waitUntilStill("overButton");
    EXPECT_TRUE(isOnScreen("playButton"));
    EXPECT_FALSE(isOnScreen("watchButton"));

    setVideos(Videos::Finish);
    alert->setContentNode(offers);  // It enters again, now that a video is ready.
    ASSERT_TRUE(offers->isRunning());
    // The arcade was offered while no video was ready, and entering again must not swap the offer
    // under the player's finger.
    EXPECT_TRUE(isOnScreen("playButton"));
    EXPECT_FALSE(isOnScreen("watchButton"));
    tap("playButton");
    waitFor<MiniGameMainPage>();
}

TEST_F(Offers, TheDailyBonusIsDeclinedMissedAndClaimed) {
    // One minute before day 19001 begins, so the clock still reads day 19000, and waiting 60
    // seconds later in the test turns the day.
    Clock::set(19001 * kDay - 60);
    launchAtStage();
    auto& service = *kb::DailyBonusService::getInstance();
    ASSERT_TRUE(service.checkAndShowDailyBonus());
    waitUntilStill("closeButton");
    screenshot("daily-bonus");
    play::declineDailyBonus();
    EXPECT_THAT(reminders(), ElementsAre(3600));
    // Once declined, the bonus no longer opens by itself that day, but the badge in the top bar
    // still opens it.
    EXPECT_FALSE(service.checkAndShowDailyBonus());

    tap("dailyBonusButton");
    settleAndTap("videoButton");
    waitUntil([] { return !messageBoxes().empty(); }, "a message");
    EXPECT_THAT(messageBoxes(), ElementsAre("The Bonus have not been loaded. Please try again later!"));

    setVideos(Videos::Finish);
    tap("dailyBonusButton");
    settleAndTap("videoButton");
    // A second tap must not claim twice: the balance below grows by a single 30, from 20 to 50.
    tap(anyNodeAt(finger()));  // Once more where the finger was.
    EXPECT_FALSE(node("DailyBonus").isVisible());
    EXPECT_EQ(settings().getString("lastRewardedDay"), "DailyBonusAt19000");
    // The two further tries add another hour's delay and then, with the bonus claimed, a full
    // day's.
    EXPECT_THAT(reminders(), ElementsAre(3600, 3600, 86400));
    waitForBalance(50);
    EXPECT_EQ(balance(), 50);
    EXPECT_FALSE(service.checkAndShowDailyBonus());

    wait(60);  // The day turns.
    // With notifications off, declining the new day's bonus adds no reminder, so the list stays at
    // three.
    service.setShowNotification(false);
    ASSERT_TRUE(service.checkAndShowDailyBonus());
    play::declineDailyBonus();
    EXPECT_THAT(reminders(), SizeIs(3));
}

TEST_F(Offers, ADailyBonusClaimedOnTopHidesTheBadgeOfTheSceneBeneath) {
    Node& beneath = launchAtStage();
    const auto top = build<VXIAPScene>();
    top->addChild(kb::KBCSLoader::createNodeWithVisibleSize(CommonUILayer::kLayout));
    director().pushScene(kb::sceneAround(top));
    // The scene changes after pushScene returns, so the taps have to wait until the new scene
    // runs.
    waitUntil([&] { return director().runningScene() == top->parent(); }, "the scene on top");
    setVideos(Videos::Finish);
    tap("dailyBonusButton");
    settleAndTap("videoButton");
    waitForBalance(50);

    director().popScene();
    waitUntil([&] { return director().runningScene() == beneath.parent(); }, "the scene beneath");
    // The badge beneath was not running when the bonus was claimed, so it has to catch up when its
    // scene returns.
    EXPECT_FALSE(isOnScreen("dailyBonusButton"));
}

TEST_F(Offers, TheOlderDailyBonusSkipsTheFirstDay) {
    setVideos(Videos::Finish);
    Node& stage = launchAtStage();
    auto& service = *kb::DailyBonusServiceOld::getInstance();
    EXPECT_FALSE(service.checkAndShowDailyBonus());
    // The first day offers nothing; one day later both the title icon and the pop-up are
    // available.
    Clock::set(Clock::now() + kDay);
    Node* icon = stage.addChild(service.createTitleIconNode());
    EXPECT_TRUE(icon->isVisible());
    ASSERT_TRUE(service.checkAndShowDailyBonus());
    waitUntilStill("offerOK");
    screenshot("daily-bonus-older");
    tap("offerOK");
    waitUntil([] { return !find<DailyBonusPopoverNodeOld>(); }, "the daily bonus to close");
    EXPECT_FALSE(icon->isVisible());
    EXPECT_FALSE(find<DailyBonusPopoverNodeOld>());
    EXPECT_THAT(reminders(), ElementsAre(86400, 86400));
    // Claiming this bonus leaves the 20 diamonds of a new game untouched.
    EXPECT_EQ(balance(), 20);
}

TEST_F(Offers, TheDiamondFallsOnceThereIsAVideoAndAgainAfterIt) {
    Node* diamond = embed(launchAtStage(), DropDiamondNode::kLayout);
    wait(10);  // However long it waits.
    EXPECT_FALSE(isOnScreen("dropDiamondButton"));
    setVideos(Videos::Finish);
    waitFor("dropDiamondButton");
    waitUntilStill("dropDiamondButton");
    // The diamond comes to rest at the height where embed placed it.
    EXPECT_NEAR(diamond->position().y, 200, 0.1f);
    screenshot("dropped-diamond");
    tap("dropDiamondButton");
    settleAndTap("okButton");
    waitForBalance(50);
    EXPECT_EQ(balance(), 50);
    EXPECT_FALSE(isOnScreen("dropDiamondButton"));
    // The video is still ready, so a new diamond falls without any further setup.
    waitFor("dropDiamondButton");
}

TEST_F(Offers, TheDisplayLayerOffersDiamondsOnce) {
    setVideos(Videos::Finish);
    launchAtStage().addChild(kb::loadLayout<DisplayUILayer>(DisplayUILayer::kLayout, windowSize()))->showDisplayLayer();
    waitUntilStill("getBonusButton");
    screenshot("display-with-bonus");
    tap("getBonusButton");
    settleAndTap("okButton");
    waitForBalance(50);
    EXPECT_EQ(balance(), 50);
    // Unlike the falling diamond, this button stays away after paying, although videos are still
    // ready.
    EXPECT_FALSE(isOnScreen("getBonusButton"));
}

TEST_F(Offers, TheOlderOffersWaitForAVideo) {
    // Set before the launch, and aimed at the offer created for "Quiet", which must then stay
    // hidden while the "Map" one shows.
    setRemoteSettings(R"("isShow_VideoBtn_QuietScreen": false)");
    setVideos(Videos::Finish);
    Node& stage = launchAtStage();
    const auto coin = kb::DropDiamondNode::create("Map");
    const auto unwanted = kb::DropDiamondNode::create("Quiet");
    const auto present = kb::KBAdGetBonusNode::create();
    coin->setPosition(60, 200);
    present->setPosition(240, 200);
    for (Node* offer : std::initializer_list<Node*>{coin, unwanted, present}) stage.addChild(offer);
    for (Node* offer : std::initializer_list<Node*>{coin, present}) {
        // Both offers name their button alike, so each is looked up inside its own offer.
        Node* button = offer->findByName("offerButton");
        waitUntil([button] { return isOnScreen(button); }, "the offer");
        waitUntilStill(button);
    }
    screenshot("older-offers");
    EXPECT_FALSE(unwanted->isVisible());

    tap(coin->findByName("offerButton"));
    waitUntilStill("offerOK");
    screenshot("older-question");
    tap("offerOK");
    wait(2);  // The video plays to its end.
    EXPECT_EQ(java().count("showRewardedVideo"), 1);
    // This coin plays its video but adds no diamonds itself; the present below pays 30, from 20 to
    // 50.
    EXPECT_EQ(balance(), 20);

    tap(present->findByName("offerButton"));
    waitForBalance(50);
    EXPECT_EQ(balance(), 50);
    EXPECT_FALSE(present->isVisible());
}

TEST_F(Offers, TheChargingBoostOpensByItselfThreeTimes) {
    Node& stage = launchAtStage();
    // The count runs from the start of the test and takes in openings by hand, so each expected
    // number builds on the one before.
    const auto openingsAfterEmbedding = [&stage](int tag = Node::kNoTag) {
        embed(stage, ChargingBoostNode::kLayout, tag);
        wait(1);  // It opens by itself a moment after it is placed, if at all.
        return java().count("showChargingBoostAlert");
    };
    EXPECT_EQ(openingsAfterEmbedding(), 0);
    EXPECT_FALSE(isOnScreen("batteryButton"));
    java().answer("isSupportChargingBoost", true);
    // The quiet tag stops the boost from opening by itself, yet its button is there for the tap
    // below.
    EXPECT_EQ(openingsAfterEmbedding(ChargingBoostNode::kQuietTag), 0);
    tap("batteryButton");
    // The tap on the battery made the first opening, so the next two embeddings bring the count to
    // 2 and 3.
    for (const int expected : {2, 3}) EXPECT_EQ(openingsAfterEmbedding(), expected);

    stage.addChild(kb::ChargingBoostNode::create(true));
    EXPECT_EQ(openingsAfterEmbedding(), 4);
    // The two classes keep separate answers: the embedded one has used up its turns, while the kb
    // one gives out only after its second node.
    EXPECT_FALSE(ChargingBoostNode::getBoostAutoShow());
    EXPECT_TRUE(kb::ChargingBoostNode::getBoostAutoShow());
    stage.addChild(kb::ChargingBoostNode::create(true));
    EXPECT_FALSE(kb::ChargingBoostNode::getBoostAutoShow());
    EXPECT_EQ(java().count("showChargingBoostAlert"), 4);
}

}  // namespace

// The top bar and the display overlay.
#include "Common/Layers/CommonUILayer.h"
#include "Common/Layers/DisplayUILayer.h"
#include "Engine/Graphics/Image.h"
#include "MiniGames/MiniGameMainPage.h"
#include "Progress/GameDiamondService.h"
#include "Tests/Toolkit/SpelledOut.h"
#include "Tests/Toolkit/Stage.h"
#include "Toolkit/Dialogs/CommonExitNode.h"

using namespace driver;
using namespace engine;

namespace {

using SharedLayersTest = GameTest;

// The balance changes first, and the event then sets off the animation. With 0 it posts the event
// alone, which tells an animation apart from a change of balance.
void reward(int diamonds) {
    GameDiamondService::getInstance()->addDiamond(diamonds);
    director().events().post("onCreateDiamondAnimation");
}

const std::string& counter() {
    return node<Label>("diamondValue").text();
}

/// Not counting the counter's own icon.
size_t flyingDiamonds() {
    // The counter's icon bears the same name, so a top bar must be on the stage: with no match at
    // all the unsigned 0 - 1 would wrap round to a huge number.
    return nodesWhere([](Node& node) { return node.name() == "flyingGem"; }).size() - 1;
}

int particleCount() {
    int count = 0;
    for (const Particles* particles : findAll<Particles>()) count += particles->particleCount();
    return count;
}

TEST_F(SharedLayersTest, ARewardFliesIntoTheCounter) {
    CommonUILayer& bar = Stage::launch().embed<CommonUILayer>();
    reward(5);
    wait(1.2f);
    EXPECT_EQ(flyingDiamonds(), 6u);
    EXPECT_THAT(findAll<Label>(), testing::Contains(testing::Property(&Label::text, "+5")));
    screenshot("top-bar-reward");
    wait(0.6f);
    // The counter lags behind the balance and climbs in steps: 1.8 seconds after the reward it
    // still shows 20, at 2.1 seconds 22, and by 3.1 seconds the full 25.
    EXPECT_EQ(counter(), "20");
    wait(0.3f);
    EXPECT_EQ(counter(), "22");
    wait(1);
    EXPECT_EQ(counter(), "25");
    EXPECT_EQ(flyingDiamonds(), 0u);

    reward(500);
    wait(1.2f);
    // 500 diamonds put 31 pictures in the air where 5 put 6, so the pictures do not stand for one
    // diamond each.
    EXPECT_EQ(flyingDiamonds(), 31u);
    waitUntil([] { return flyingDiamonds() == 0 && counter() == "525"; }, "the 500 to land");
    // The balance falls to 505 here, but neither the spending nor an empty reward may move the
    // counter. It follows only when the bar is told to refresh.
    GameDiamondService::getInstance()->costDiamond(20);
    reward(0);
    wait(3);  // Time for a count, which must not come.
    EXPECT_EQ(counter(), "525");
    bar.onRefreshDiamond();
    wait(0.7f);
    EXPECT_EQ(counter(), "505");
}

TEST_F(SharedLayersTest, TheTopBarHangsBelowTheBannerAndItsBackButtonAsksOnce) {
    // The host answers in pixels of the frame, so 50 units are converted: in a frame twice as high
    // as the window's units the answer is 100. The button then hangs at 30 + 50 = 80 units, and at
    // 30 once the banner is off.
    java().answer("getAdHeight", 50 * director().frameSize().height / windowSize().height);
    CommonUILayer& bar = Stage::launch().embed<CommonUILayer>();
    bar.getBackButton()->setOnClick([] { CommonExitNode::show("Back", {}, {}); });
    const auto depth = [&] { return windowSize().height - bar.getBackButton()->worldPosition().y; };
    EXPECT_NEAR(depth(), 80, 0.01f);
    bar.hide();
    waitUntil([] { return !isOnScreen("backButton"); }, "the top bar to hide");
    bar.popAnimation();
    waitUntilSettled(bar.getBackButton());
    EXPECT_NEAR(depth(), 80, 0.01f);
    bar.showAD(false);
    EXPECT_NEAR(depth(), 30, 0.01f);

    tap("backButton");
    // The dialog may cover the button by now, and a tap on the button by name would wait for it to
    // come free.
    tap(anyNodeAt(centerOf(node("backButton"))));  // The second tap of a double tap.
    EXPECT_EQ(findAll<NativeExitNode>().size(), 1u);
}

TEST_F(SharedLayersTest, TheDisplayCelebratesAndNextIsDeadForASecond) {
    Stage& stage = Stage::launch();
    DisplayUILayer& display = stage.embed<DisplayUILayer>();
    int nexts = 0;
    display.getNextButton()->setOnClick([&] { ++nexts; });
    // Taken while the button is still hidden, so that the finger can go to the bare point without
    // waiting for the button to be ready.
    const Vec2 next = centerOf(*display.getNextButton());
    tap(anyNodeAt(next));  // Hidden yet.
    // Time for a celebration, which must not come.
    wait(0.5f);
    EXPECT_EQ(particleCount(), 0);

    display.showDisplayLayer();
    wait(0.85f);  // Into its dead second.
    EXPECT_EQ(audio::timesPlayed("sound/crowd_happy.mp3"), 1);
    EXPECT_GT(particleCount(), 20);
    EXPECT_TRUE(isOnScreen("Button_next"));
    tap(anyNodeAt(next));  // Dead for a second.
    EXPECT_EQ(nexts, 0);
    screenshot("display");
    // Naming the button makes the press wait until it takes touches again, which sits out the rest
    // of the dead second. A count of exactly 1 also shows that the earlier tap was not saved up.
    tap(pointOn(display.getNextButton(), next));
    EXPECT_EQ(nexts, 1);
    EXPECT_FALSE(isOnScreen("ChargingButton")) << "the device cannot boost its charging";
    // With their switches off, the web button has no letters and more games can only apologise.
    EXPECT_TRUE(isOnScreen("Button_adplay"));
    EXPECT_TRUE(node("Button_adplay").children().empty());
    tap("Button_moreGames");
    EXPECT_THAT(messageBoxes(), testing::ElementsAre("Sorry! No free offers at this time, check back later!"));
}

TEST_F(SharedLayersTest, TheDisplayMakesTheOffersThatAreSwitchedOn) {
    setRemoteSettings(R"("zenqoButton": true)", R"("show_more_games": true)");
    java().answer("isSupportChargingBoost", true);
    Stage::launch().embed<DisplayUILayer>().showDisplayLayer();
    // With its switch on the web button gets letters, and these have to be in place before the
    // picture is taken.
    waitUntilSpelledOut("Button_adplay");
    screenshot("display-all-offers");
    EXPECT_EQ(java().count("willShowInterstitlal"), 1);
    tap("Button_adplay");
    EXPECT_EQ(java().count("openzenqoUrl"), 1);
    tap("ChargingButton");
    EXPECT_EQ(java().count("openChargingBoostDirectly"), 1);
    EXPECT_FALSE(isOnScreen("ChargingButton"));
    tap("Button_moreGames");
    // The switch only offers more games. The host has not said here that it has any, so the
    // apology still comes; the next test gives that answer and gets the games.
    EXPECT_THAT(messageBoxes(), testing::ElementsAre("Sorry! No free offers at this time, check back later!"));
}

TEST_F(SharedLayersTest, TheTopBarLeadsToMoreGamesAndToTheArcadeAndBack) {
    setRemoteSettings("", R"("show_more_games": true)");
    java().answer("isCBHasMoreGames", true);
    Stage& stage = Stage::launch();
    stage.embed<CommonUILayer>();
    tap("moreButton");
    EXPECT_EQ(java().count("showCBMoreGames"), 1);
    tap("miniButton");
    waitFor<MiniGameMainPage>();
    // Earned while the arcade covers the stage, and with no event posted. The bar must still show
    // 20 + 7 = 27 on the return.
    GameDiamondService::getInstance()->addDiamond(7);
    tap("close");
    // Comparing addresses shows that the same stage comes back, not a new one of its class.
    EXPECT_EQ(&waitFor<Stage>(), &stage);
    EXPECT_EQ(counter(), "27");
}

TEST_F(SharedLayersTest, SharingHandsAJpegToTheHost) {
    Stage& stage = Stage::launch();
    DisplayUILayer& display = stage.embed<DisplayUILayer>();
    display.getShareButton()->setOnClick(
        [&](Widget* sender) { kb::KBUIHelper::shareNodes({stage.children().front()}, stage.contentSize(), sender); });
    display.showDisplayLayer();
    tap("Button_post");
    // The picture is not handed over at once, so the test waits for the first call. The assertion
    // below then rules out a second one before the call is read by its index.
    waitUntil([] { return java().count("shareImage") > 0; }, "the picture to be shared");

    const std::string path = dataFolder() + "temp.jpg";
    ASSERT_EQ(java().count("shareImage"), 1);
    EXPECT_EQ(std::get<std::string>(java().calls("shareImage")[0].arguments[0]), path);
    const std::optional<Image> picture = Image::load(path);
    ASSERT_TRUE(picture) << "a JPEG that can be read";
    // A JPEG begins with the bytes FF D8, whereas a file's name says nothing of its format.
    EXPECT_TRUE(files::read(path)->starts_with("\xff\xd8"));
    // The picture is as large as the stage in pixels, not units; the width must match exactly and
    // the height within 2 pixels.
    EXPECT_EQ(picture->width(), stage.contentSize().width * kContentScale);
    EXPECT_NEAR(picture->height(), stage.contentSize().height * kContentScale, 2);
}

}  // namespace

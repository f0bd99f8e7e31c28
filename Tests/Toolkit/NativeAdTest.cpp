// The dialogs and the instruction page, when there is a native ad to make room for.
#include "Common/Layers/CommonInstructionScene.h"
#include "Platform/Analytics/QNAnalytics.h"
#include "Tests/Toolkit/Stage.h"
#include "Toolkit/Dialogs/CommonExitNode.h"
#include "Toolkit/Dialogs/WellDoneNode.h"

using namespace driver;
using namespace engine;

namespace {

class NativeAdTest : public GameTest {
    void SetUp() override {
        // The remote setting and the Java side's answer are both in place before the launch, so
        // the game finds them from its start.
        setRemoteSettings(R"("isShow_NativeAD": true)");
        java().answer("hasNativeAD", true);
        Stage::launch();
    }
};

/// Where the Java side was last asked to put the ad, in the world.
Rect adBox() {
    // Takes the last call without a check, so at least one must have been made; the tests count
    // the calls first.
    const jni::Call call = java().calls("showNativeAD").back();
    // The Java side is given frame pixels. With a frame twice as wide as the window, an argument
    // of 100 becomes 50 units.
    const auto units = [&](int index) {
        return std::get<float>(call.arguments[index]) * windowSize().width / director().frameSize().width;
    };
    // Java counts down from the top and the world counts up from the bottom. In a window 480 high,
    // a box 80 high with its top at 100 has its lower edge at 480 - 100 - 80 = 300.
    return {units(1), windowSize().height - units(2) - units(4), units(3), units(4)};
}

// Maps two opposite corners instead of adding the content size to a position, so the scale of the
// node and its parents is included. The result fits nodes that are not rotated.
Rect worldBox(const Node& node) {
    const Vec2 low = node.toWorld({});
    const Vec2 extent = node.toWorld(node.contentSize().at({1, 1})) - low;
    return {low, {extent.x, extent.y}};
}

void expectAdUntilTapOn(const std::string& button) {
    // Runs after the dialog has been shown, yet loses no ad call, because the ad is requested only
    // later in the entrance. Each dialog thus starts counting from zero.
    java().forgetCalls();
    waitUntilSettled(button);
    screenshot("native-" + button);
    ASSERT_EQ(java().count("showNativeAD"), 1);
    EXPECT_EQ(java().count("setWillPausingAllAdsOnNativeShow"), 1);
    EXPECT_LT(centerOf(node("nativePanel")).distanceTo(adBox().center()), 1);
    EXPECT_FALSE(adBox().intersects(worldBox(node(button))));
    tap(button);
    EXPECT_EQ(java().count("hideNativeAD"), 1);
    // The next dialog is looked up by type and node name too, so the old one has to be gone before
    // this returns.
    waitUntil([] { return !find<kb::PopoverLayer>(); }, "the dialog to go");
}

TEST_F(NativeAdTest, ADialogShowsItOnItsPanelUntilItHides) {
    CommonExitNode::show("Back", {}, {});
    expectAdUntilTapOn("quitButton");
    WellDoneNode::show("Back", 3, {});
    expectAdUntilTapOn("nextButton");
}

TEST_F(NativeAdTest, TheExitDialogNamesTheLevelOfWhenItsAdShows) {
    // Kept so that it can be put back at the end, as the getter set below refers to a local
    // variable.
    const std::function<int()> playersLevel = QNAnalytics::getLevelGetter();
    int level = 3;
    QNAnalytics::setLevelGetter([&level] { return level; });
    java().forgetCalls();
    CommonExitNode::show("Back", {}, {});
    ASSERT_EQ(java().count("showNativeAD"), 0) << "the ad waits for its frame of the dialog's entrance";
    // Changed between opening the dialog and its ad, so a token made on opening would carry 3
    // instead of 4.
    level = 4;
    waitUntil([] { return java().count("showNativeAD") == 1; }, "the native ad");
    EXPECT_EQ(std::get<std::string>(java().calls("showNativeAD").back().arguments[5]),
              QNAnalytics::getToken(TrackNativeExit, 4));
    QNAnalytics::setLevelGetter(playersLevel);
}

TEST_F(NativeAdTest, TheInstructionCardMovesAboveIt) {
    director().pushScene(CommonInstructionScene::scene("Spa", Sprite::create("Images/title/town.jpg"), {}, false));
    waitUntilSettled("Button_play");
    // Waits for the first particles before waiting for none, since before they start there are
    // none either and the second wait would end at once.
    waitUntil([] { return find<Particles>(); }, "the fireworks");
    waitUntil([] { return !find<Particles>(); }, "the fireworks to end");
    screenshot("native-instruction");
    ASSERT_EQ(java().count("showNativeAD"), 1);
    EXPECT_LT(adBox().origin.distanceTo({20, 20}), 1);
    EXPECT_GT(worldBox(node("Button_play")).minY(), adBox().maxY());
    EXPECT_LT(worldBox(node("Text_1")).maxY(), windowSize().height);
    // The page was given no activity to open, so the play button leads back to the stage launched
    // in SetUp.
    tap("Button_play");
    waitFor<Stage>();
    EXPECT_EQ(java().count("hideNativeAD"), 1);
}

}  // namespace

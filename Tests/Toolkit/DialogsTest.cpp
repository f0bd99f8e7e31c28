// Popovers, the shared dialogs and the pop layers.
#include "Tests/Toolkit/Stage.h"
#include "Toolkit/Dialogs/CommonAlertNode.h"
#include "Toolkit/Dialogs/CommonExitNode.h"
#include "Toolkit/Dialogs/WellDoneNode.h"
#include "Toolkit/Popups/CPPopLayer.h"

using namespace driver;
using namespace engine;
using namespace PictorDraw;
using kb::PopoverLayer;

namespace {

class DialogsTest : public GameTest {
protected:
    // Both callbacks count into the fixture, so a test can tell a retry from a quit and one call
    // from two.
    void askToExit() {
        CommonExitNode::show(
            "Back", [this] { ++retries; }, [this] { ++quits; });
    }

    static void waitUntilClosed() {
        waitUntil([] { return !find<PopoverLayer>(); }, "the popover to go");
    }

    int retries = 0;
    int quits = 0;
};

TEST_F(DialogsTest, APopoverBlocksTheSceneAndSurvivesItsChange) {
    Stage& first = Stage::launch();
    int okays = 0;
    CommonAlertNode::open("Please play the previous game to unlock this room.", [&] { ++okays; });
    const Node* mask = find<PopoverLayer>()->childByTag(PopoverLayer::kMaskTag);
    // waitUntil returns the seconds it took, which times the mask's fade to its full opacity of
    // 120.
    EXPECT_NEAR(waitUntil([mask] { return mask->opacity() == 120; }), 0.2f, kFrameOrTwo);
    tap(anyNodeAt(Stage::kFreeSpot));  // Under the popover.
    EXPECT_EQ(first.taps, 0);
    waitUntilSettled("okButton");
    screenshot("alert");

    const Ref<Scene> second = Stage::scene();
    director().replaceScene(second);
    waitUntil([&] { return second->isRunning() && !director().isChangingScene(); }, "the second stage");
    // The popover has to block the new scene as well: if this tap got through, the second stage
    // would count 2 at the end instead of 1.
    tap(anyNodeAt(Stage::kFreeSpot));
    tap("okButton");
    waitUntilClosed();
    EXPECT_EQ(okays, 0) << "the callback belongs to a scene that has gone";
    tap(Stage::freeSpot());
    EXPECT_EQ(waitFor<Stage>().taps, 1);
}

TEST_F(DialogsTest, TheExitDialogOpensOnceAndCloseCallsNothing) {
    Stage::launch();
    askToExit();
    // Asking again while the dialog is open must not stack a second one.
    askToExit();
    EXPECT_EQ(findAll<PopoverLayer>().size(), 1u);
    wait(0.15f);
    tap(anyNodeAt(centerOf(node("quitButton"))));  // Still dead as it comes in.
    waitUntilSettled("closeButton");
    screenshot("exit-dialog");
    tap("closeButton");
    waitUntilClosed();
    EXPECT_EQ(retries + quits, 0);
    EXPECT_EQ(java().count("showNativeAD") + java().count("hideNativeAD"), 0);
}

TEST_F(DialogsTest, ADoubleTapRetriesOrQuitsOnce) {
    Stage::launch();
    // The counters are not reset between the two passes, so each button must raise its own exactly
    // once and leave the other's alone.
    for (const char* button : {"retryButton", "quitButton"}) {
        askToExit();
        tap(button);
        tap(anyNodeAt(centerOf(node(button))));  // The second tap of a double tap.
        // Into the hide that the first began.
        wait(0.1f);
        find<PopoverLayer>()->close();
        EXPECT_LT(waitUntil([] { return !find<PopoverLayer>(); }), 0.3f) << "a second hide starts nothing anew";
    }
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(quits, 1);
}

TEST_F(DialogsTest, WellDoneGoesOn) {
    Stage::launch();
    int nexts = 0;
    // If the second call opened another dialog, one would remain after the tap and the wait for
    // closing would fail.
    for (int call = 0; call < 2; ++call) WellDoneNode::show("Back", 3, [&] { ++nexts; });
    waitUntilSettled("nextButton");
    screenshot("well-done");
    tap("nextButton");
    waitUntilClosed();
    EXPECT_EQ(nexts, 1);
}

TEST_F(DialogsTest, EveryPopLayerBlocksUntilItHasHiddenAndGone) {
    Stage& stage = Stage::launch();
    const auto [width, height] = windowSize();
    // Each layer goes with the height at which its content comes to rest: 125 below the top edge
    // for the drop-down, the middle of the window for the other two.
    const std::pair<Ref<CPPopLayer>, float> layers[] = {
        {CPDropDownPopLayer::create(width, height), height - 125},
        {CPPopUpPopLayer::create(width, height), height / 2},
        {CPFadePopLayer::create(width, height), height / 2},
    };
    for (const auto& [layer, restingY] : layers) {
        std::string heard;
        stage.addChild(layer)->setSubNode(Sprite::create("Images/common/dialog.png"));
        layer->setWillHideTarget([&](CPPopLayer*) { heard += "will "; }, [&](CPPopLayer*) { heard += "did"; });
        // Allows both ways of being out of sight before the show: not on screen at all, or parked
        // at or above the window's top edge.
        EXPECT_FALSE(isOnScreen(layer->getSubNode()) && layer->getSubNode()->position().y < height);
        layer->show(true);
        waitUntilSettled(layer->getSubNode());
        waitUntilSettled(layer->getMaskLayer());
        EXPECT_TRUE(isOnScreen(layer->getSubNode()));
        EXPECT_NEAR(layer->getSubNode()->position().y, restingY, 0.01f);
        EXPECT_EQ(layer->getMaskLayer()->opacity(), 90);
        tap(anyNodeAt(Stage::kFreeSpot));  // Under the layer.
        layer->hide(true, true);
        // The layer leaves its parent by itself once hidden. The references in the array keep it
        // alive, so it can still be asked for its parent and shown again to the checks.
        EXPECT_NEAR(waitUntil([&] { return !layer->parent(); }), 0.4f, kFrameOrTwo);
        EXPECT_EQ(heard, "will did");
    }
    // The taps made under the three layers did not arrive, so this is the first that the stage
    // counts.
    tap(Stage::freeSpot());
    EXPECT_EQ(stage.taps, 1);
}

}  // namespace

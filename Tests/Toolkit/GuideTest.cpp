/*
 * Drives the guide layers inside a scene and checks them by game time, node state and screenshots.
 * The fixture holds one scene, one guide layer and one idle timer, which the tests use together:
 * the timer's callback asks the layer for a move guide, and the drag tool reports back to the
 * fixture, which stops or arms the timer. Time moves only through the waits, so each expectation
 * depends on the sum of the waits before it. The mini game and nurse guides are separate layers
 * added to the same scene.
 */
#include "Tests/Driver/Guide.h"

#include "Common/Guides/NurseGuides.h"
#include "Tests/Driver/EngineTest.h"
#include "Toolkit/Guides/IdleGuide.h"
#include "Toolkit/Tools/DragToRectTool.h"

using namespace engine;
using namespace driver;

namespace {

// The fixture is the drag tool's delegate itself, so a pick, a reset and a match arrive here
// without a further object, and the idle timer follows the drag.
class GuideTest : public EngineTest, public DragToRectToolDelegate {
protected:
    GuideTest() { scene.addChild(ColorLayer::create(Color::hex(0xbfe3f2)), -1); }
    void pickTool(int) override { idle.interrupt(); }
    void resetTool(int, float) override { idle.arm(); }
    void toolMatch(int) override { matched = true; }
    // Dereferences the guide node unchecked, so a guide must be showing when this is called. The
    // finger is that node's first child.
    Node& fingerNode() { return *find<GameGuideNode>()->children().front(); }

    // Declared before guides, whose initializer adds to it. Both are ready when the constructor
    // body adds the backdrop below them at -1.
    Scene& scene = emptyScene();
    GameGuideLayer* guides = scene.addChild(GameGuideLayer::create(), 1);
    kb::IdleGuide idle;
    bool matched = false;
};

TEST_F(GuideTest, AMoveOf400UnitsCyclesInTwoPointTwoSeconds) {
    guides->showMoveGuide({40, 60}, {280, 380}, "tool");
    EXPECT_EQ(fingerNode().scale(), 1);  // The first cycle begins at the finger's own size, later ones raised.
    for (int cycle = 0; cycle < 2; ++cycle) {
        // One round waits 0.5 + 1 + 0.3 + 0.4 = 2.2 seconds, the length of a cycle, so the second
        // round meets the same moments only if the cycle neither drifts nor changes.
        wait(0.5f);
        EXPECT_LT(fingerNode().position().distanceTo({40, 60}), 0.1f);
        EXPECT_NEAR(fingerNode().rotation(), -10, 0.01f);
        wait(1);
        EXPECT_LT(fingerNode().position().distanceTo({280, 380}), 0.1f);
        screenshot("guide-finger");
        wait(0.3f);
        EXPECT_EQ(fingerNode().opacity(), 0);
        wait(0.4f);
        EXPECT_GT(fingerNode().opacity(), 250);
    }
}

TEST_F(GuideTest, AKeyKeepsItsFirstGuideAndRestartsIt) {
    guides->hideGuide("unknown");
    guides->showMoveGuide({40, 60}, {40, 300}, "tool");
    wait(0.8f);  // Well into its first cycle, so that a restart shows.
    guides->hideAll();
    EXPECT_FALSE(shownGuide());
    // The key already has a move guide, so asking for a click guide shows that one again from its
    // start: it still leads to (40, 300). Asking twice must leave one running action, not two.
    guides->showClickGuide({}, "tool");
    guides->showClickGuide({}, "tool");
    EXPECT_EQ(waitForGuide().to, Vec2(40, 300));
    EXPECT_EQ(fingerNode().position(), Vec2(40, 60));
    EXPECT_EQ(fingerNode().scale(), 0.9f);
    EXPECT_EQ(fingerNode().actionCount(), 1);
}

TEST_F(GuideTest, TheIdleFingerComesAfterItsDelayNeverDuringADragAndLeadsToTheTarget) {
    auto* sprite = scene.addChild(Sprite::create("Kit/button_ok.png"));
    sprite->setPosition(60, 60);
    DragToRectTool::attach(sprite, this, 1, Rect::around({200, 300}, {20, 20}));
    idle.start(guides, 2, [&] { guides->showMoveGuide({60, 60}, {200, 300}, "tool"); });
    const auto secondsToFinger = [] { return waitUntil([] { return shownGuide().has_value(); }); };
    EXPECT_NEAR(secondsToFinger(), 2, 0.04f);

    // The drag is held for 3 seconds, longer than the delay of 2, so a timer that went on during
    // the drag would show the finger here.
    carry(sprite, {60, 200});
    wait(3);
    EXPECT_FALSE(shownGuide());
    release();
    EXPECT_NEAR(secondsToFinger(), 2, 0.04f);
    followGuide();
    EXPECT_TRUE(matched);
}

TEST_F(GuideTest, TheMiniGameGuideShowsItsTargetAndThenCongratulates) {
    auto* guide = scene.addChild(MiniGameGuideLayer::layerWithCSLoader());
    guide->setTargetNum(120);
    guide->showTargetDiolague();
    waitUntilSettled("targetScore");
    EXPECT_EQ(node<Label>("targetScore").text(), "120");
    EXPECT_TRUE(isOnScreen("targetScore"));
    EXPECT_FALSE(isOnScreen("secenButton"));
    screenshot("guide-target");

    guide->showCongratulationDiolague();
    guide->getNextButton()->setOnClick([guide] { guide->removeFromParent(); });
    waitUntilSettled("congratulationsText");
    waitUntilSettled("charactor");
    EXPECT_FALSE(isOnScreen("targetScore"));
    screenshot("guide-congratulation");
    tap("secenButton");
    EXPECT_FALSE(find<MiniGameGuideLayer>());
}

TEST_F(GuideTest, TheNurseGuideShowsTheKeyOnlyWithItsTarget) {
    auto* guide = scene.addChild(NurseGuideLayer::layerWithCSLoader());
    guide->setDialogueText("Congratulations! You have got the key to the next level!");
    guide->showTargetDiolague();
    waitUntilSettled("dialogue");
    EXPECT_TRUE(isOnScreen("Sprite_56"));
    screenshot("guide-key");
    guide->showWithoutTargetDiolague();
    EXPECT_FALSE(isOnScreen("Sprite_56"));
    EXPECT_TRUE(isOnScreen("dialogue"));
    tap("secenButton");
}

TEST_F(GuideTest, EveryEntryOfANurseGuideAddsTheGirlAsSheIsNow) {
    scene.addChild(NurseGuideLayer::layerWithCSLoader())->showWithoutTargetDiolague();
    EXPECT_EQ(node("charactor").children().size(), 1);
    // Covering and uncovering the scene makes the guide enter a second time, which adds a second
    // child beside the first.
    director().pushScene(Scene::create());
    wait(0.1f);
    director().popScene();
    wait(0.5f);
    EXPECT_EQ(node("charactor").children().size(), 2);
    screenshot("guide-entered-again");
}

}  // namespace

/*
 * Checks in which order touch listeners are asked, who keeps a touch, and when the test driver
 * refuses to press. The helpers listener and button put named nodes into an empty scene, and the
 * names in heard show which listeners took a touch, in order. The calls press, moveTo and release
 * play a finger that stays down in between, and tap does a whole touch. A press that its target
 * does not take throws, so tests tell a refusal by the exception.
 */
#include "Engine/Graphics/ColorLayer.h"
#include "Engine/Widgets/Button.h"
#include "Tests/Driver/EngineTest.h"
#include "Tests/Driver/Guide.h"

using namespace engine;
using namespace driver;
using testing::ElementsAre;

namespace {

class Touches : public EngineTest {
protected:
    Node* listener(
        Node& parent, const std::string& name, TouchListener manner = {},
        std::function<bool()> answers = [] { return true; }) {
        // Copies name and what into the callback, which outlives this call.
        const auto tell = [this, name](const char* what) {
            return [=, this](const Touch&) { heard.push_back(name + what); };
        };
        // Logs the touch only if answers agrees, so a listener that says no leaves no trace in
        // heard. This replaces began, as the next line does cancelled, so either one passed in by
        // a test would be lost.
        manner.began = [began = tell(""), answers](const Touch& touch) { return answers() && (began(touch), true); };
        manner.cancelled = tell(" cancelled");
        Node* node = parent.addChild(Node::create());
        node->setName(name);
        // Each shows beside the last, and one inside another just above it.
        const bool isTopLevel = dynamic_cast<Scene*>(&parent) || &parent == director().overlay();
        // The third one at the top level lands at 50 + 40 * 2 = 130. Nested ones do not use up a
        // place.
        node->setPosition(isTopLevel ? Vec2(50 + 40 * placed++, 50) : Vec2(0, 30));
        node->addTouchListener(manner);
        // A dot of its own shows where it listens, as a child sees nothing of a listener that draws nothing.
        node->addChild(ColorLayer::create(kWhite, {20, 20}))->setPosition(-10, -10);
        return node;
    }

    Widget* button(const std::string& name, Vec2 position) {
        Widget* widget = scene.addChild(Button::create());
        widget->setName(name);
        widget->setContentSize({40, 40});
        widget->setPosition(position);
        widget->setTouchEnabled(true);
        return widget;
    }

    Scene& scene = emptyScene();
    std::vector<std::string> heard;
    int placed = 0;
};

TEST_F(Touches, ListenersAreAskedFromTheTopAndAllAtOnceListenersLast) {
    director().setOverlay(Node::create());
    listener(*director().overlay(), "overlay");
    listener(scene, "lifted")->setGlobalZOrder(1);
    Node* reordered = listener(scene, "reordered");
    Node* parent = listener(scene, "parent");
    listener(*parent, "front")->setVisible(false);
    listener(*parent, "behind")->setZOrder(-1);
    listener(scene, "all", {.allAtOnce = true})->setZOrder(9);
    // Setting the order it already has moves it in front of its siblings of equal order, past
    // parent, which was added later.
    reordered->setZOrder(0);
    // The point lies away from all the dots: a listener hears a touch wherever it lands, even when
    // its node is hidden.
    tap(anyNodeAt({1, 1}));
    EXPECT_THAT(heard, ElementsAre("overlay", "lifted", "reordered", "front", "parent", "behind", "all"));
}

TEST_F(Touches, ASwallowedTouchGoesNoFurtherButALayerWithNoHandlerSwallowsNothing) {
    listener(scene, "below");
    listener(scene, "lid", {.swallows = true});
    listener(scene, "all", {.allAtOnce = true});
    scene.addChild(Layer::create())->setTouchEnabled(true);
    tap("lid");
    EXPECT_THAT(heard, ElementsAre("lid"));
}

TEST_F(Touches, ATouchThatEndsWhileItsListenerIsPausedIsCancelled) {
    int moves = 0, ends = 0;
    listener(scene, "tool", {.moved = [&](const Touch&) { ++moves; }, .ended = [&](const Touch&) { ++ends; }});
    press("tool");
    moveTo(finger() + Vec2(0, 16));
    scene.pauseListeners(true);
    moveTo(finger() + Vec2(0, 80));
    release();
    // The first 16 points arrive as two moves; the 80 after the pause add none.
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(ends, 0);
    EXPECT_THAT(heard, ElementsAre("tool", "tool cancelled"));
}

TEST_F(Touches, PausingOrRemovingListenersMayTakeTheSubtree) {
    Node* parent = listener(scene, "parent");
    listener(*parent, "child");
    parent->pauseListeners();
    tap("child");
    parent->resumeListeners();
    parent->pauseListeners(true);
    tap(anyNodeAt({1, 1}));
    parent->resumeListeners(true);
    tap("parent");
    parent->removeListeners(true);
    // Resuming does not bring back what was removed, so the last tap adds nothing.
    parent->resumeListeners(true);
    tap(anyNodeAt({1, 1}));
    EXPECT_THAT(heard, ElementsAre("child", "child", "parent"));
}

TEST_F(Touches, TheDriverRefusesWhatAFingerCouldNotReach) {
    listener(scene, "hidden")->setVisible(false);
    listener(scene, "outside")->setPosition(-50, 50);
    listener(scene, "covered");
    // Stands 40 to the right of the covered one yet covers it, because it swallows a touch
    // wherever it falls.
    listener(scene, "lid", {.swallows = true});
    for (const char* name : {"absent", "hidden", "outside", "covered"}) EXPECT_ANY_THROW(tap(name)) << name;
    EXPECT_NO_THROW(tap("lid"));
}

TEST_F(Touches, APressCountsOnlyWhenTheTargetOrTheNodeInsideItThatItNamesTakesTheTouch) {
    const auto never = [] { return false; };
    Node* tool = listener(scene, "tool", {}, never);
    listener(*tool, "grip");
    listener(scene, "silent tool", {}, never);
    listener(scene, "patient");  // Claims every touch, and lets it go on.
    // The patient listener takes the touch, but that does not count as the tool taking it.
    EXPECT_ANY_THROW(tap("tool"));
    EXPECT_NO_THROW(tap(Target("tool").takenBy("grip")));
    EXPECT_NO_THROW(tap(anyChildOf("tool")));
    EXPECT_ANY_THROW(tap(anyChildOf("silent tool")));
}

TEST_F(Touches, ASwallowingParentIsNotTheChildThatItHolds) {
    Node* parent = listener(scene, "parent", {.swallows = true});
    listener(*parent, "child", {}, [] { return false; });
    EXPECT_NO_THROW(tap("parent"));
    EXPECT_ANY_THROW(tap("child"));
}

TEST_F(Touches, APressAtAPointNamesTheNodeMeantThere) {
    button("left", {100, 100});
    const Vec2 right = button("right", {200, 100})->worldPosition();
    EXPECT_NO_THROW(tap(pointOn("right", right)));
    EXPECT_ANY_THROW(tap(pointOn("left", right)));
    EXPECT_NO_THROW(tap(anyNodeAt({10, 10})));
}

TEST_F(Touches, FollowingAGuideNeedsSomethingUnderTheFingerThatAnswers) {
    scene.addChild(ColorLayer::create(kWhite), -1);
    listener(scene, "patient")->setContentSize({20, 20});
    auto* guide = scene.addChild(make<GameMoveGuideNode>(Vec2(200, 200), Vec2(250, 250)));
    guide->show();
    EXPECT_ANY_THROW(followGuide());
    Node* stone = listener(scene, "stone", {.swallows = true});
    stone->setPosition(200, 200);
    EXPECT_ANY_THROW(followGuide());  // It takes the touch, but does not come along.
    stone->removeFromParent();
    Node* tool = nullptr;
    // Takes tool by reference because the node exists only after its listener is described; by the
    // time a touch moves, it is set.
    const auto follow = [&tool](const Touch& touch) { tool->setPosition(tool->position() + touch.delta()); };
    tool = listener(scene, "tool", {.moved = follow, .swallows = true});
    tool->setPosition(200, 200);
    EXPECT_NO_THROW(followGuide());
}

TEST_F(Touches, TheFingerStaysInTheWindow) {
    listener(scene, "tool");
    press("tool");
    EXPECT_NO_THROW(moveTo(Vec2(windowSize().width - 1, 50)));
    EXPECT_ANY_THROW(moveTo(Vec2(windowSize().width + 1, 50)));
    EXPECT_ANY_THROW(moveTo(Vec2(50, -1)));
}

TEST_F(Touches, TheDriverPressesOnceWhenTheTargetLooksReady) {
    Widget* late = button("late", {100, 100});
    late->setEnabled(false);
    scene.scheduleOnce("enable", 0.5f, [late](float) { late->setEnabled(true); });
    // Waits for the button to be enabled, half a second on, before it presses.
    EXPECT_NO_THROW(tap("late"));
    listener(scene, "flickering", {}, [] { return director().frameCount() % 2 == 0; });
    // Makes the frame odd so that the listener refuses the press. A second try one frame later
    // would be taken and would hide the refusal.
    if (director().frameCount() % 2 == 0) step();
    EXPECT_ANY_THROW(tap("flickering"));
    EXPECT_THAT(heard, testing::IsEmpty());
}

}  // namespace

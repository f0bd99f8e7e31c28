/*
 * Checks how the director changes, covers and removes scenes, and how nodes enter, run, pass on
 * their look and convert points. Telling scenes and nodes write their life events into one shared
 * story, whose order the tests compare. The fixture makes "first" the running scene and then
 * clears the story, so that a test begins with an empty record. A push, pop or replacement is only
 * a request until a step() carries it out.
 */
#include "Engine/Graphics/Screenshot.h"
#include "Tests/Driver/EngineTest.h"

using namespace engine;
using namespace driver;
using testing::ElementsAre;

namespace {

// One list for all Telling objects, so that it shows the order of events between scenes and nodes.
// It outlives a single test, which is why the fixture clears it.
std::vector<std::string> story;

/// Tells the story of its life.
template <class Base>
class Telling : public Base {
public:
    explicit Telling(const char* name) { this->setName(name); }
    std::function<void()> whenEntered;

private:
    void onEnter() override {
        story.push_back(this->name() + " enters");
        // The callback is taken out before it runs, so that a later entry, or one that it causes
        // itself, does not run it again.
        if (whenEntered) std::exchange(whenEntered, nullptr)();
    }
    void onEnterTransitionFinished() override { story.push_back(this->name() + " is in"); }
    void onExit() override { story.push_back(this->name() + " exits"); }
    void onCleanUp() override { story.push_back(this->name() + " is done"); }
};

Ref<Telling<Scene>> scene(const char* name) {
    return make<Telling<Scene>>(name);
}

class Scenes : public EngineTest {
protected:
    Scenes() {
        director().replaceScene(first);
        // The replacement happens in this step, and the entry of "first" must be told before the
        // story is cleared.
        step();
        story.clear();
    }

    Ref<Telling<Scene>> first = scene("first");
};

TEST_F(Scenes, OnlyTheFinalTopSceneIsEnteredAndOnlyNextFrame) {
    director().pushScene(scene("skipped"));
    const auto last = scene("last");
    last->addChild(make<Telling<Node>>("child"));
    director().replaceScene(last);
    EXPECT_TRUE(story.empty());
    step();
    // "skipped" is replaced before a frame comes, so it is cleaned up without ever entering.
    // "first" only exits, since it still lies below in the stack. The child enters before its
    // parent.
    EXPECT_THAT(story, ElementsAre("first exits", "skipped is done", "child enters", "last enters", "child is in",
                                   "last is in"));
}

TEST_F(Scenes, ACoveredSceneWaitsAndGoesOnWithItsSecondEntry) {
    int ticks = 0, events = 0;
    first->schedule("tick", 0, [&] { ++ticks; });
    first->listen("ping", [&](const std::any&) { ++events; });
    first->run(act::moveBy(1, {60, 0}));
    director().pushScene(scene("cover"));
    step(30);
    director().events().post("ping");
    // None of the three falls below zero here, so a zero sum means that timer, listener and action
    // all stood still.
    EXPECT_EQ(ticks + events + first->position().x, 0);

    director().popScene();
    step(30);
    director().events().post("ping");
    EXPECT_EQ(ticks, 30);
    EXPECT_EQ(events, 1);
    // The action goes on where it stopped: 30 frames are half of its second, and half of 60 is 30.
    EXPECT_NEAR(first->position().x, 30, 0.01);
    EXPECT_THAT(story, ElementsAre("first exits", "cover enters", "cover is in", "cover exits", "cover is done",
                                   "first enters", "first is in"));
}

TEST_F(Scenes, APushFromInsideEntryWorksAndTheLastSceneStays) {
    const auto middle = scene("middle");
    middle->whenEntered = [] { director().pushScene(scene("top")); };
    director().pushScene(middle);
    // The second step leaves room for the push that "middle" makes while it is itself being
    // entered.
    step(2);
    EXPECT_EQ(director().runningScene()->name(), "top");

    director().popToRootScene();
    // Only "first" is left by now, so this pop is refused with one line in the log.
    director().popScene();
    step();
    EXPECT_EQ(director().runningScene(), first.get());
    EXPECT_EQ(timesLogged("cannot be popped"), 1);
    EXPECT_THAT(story, testing::IsSupersetOf({"middle is done", "top is done"}));
}

TEST_F(Scenes, InATransitionBothScenesRunAndInputIsBlocked) {
    using Change = std::function<Ref<Scene>(Ref<Scene>)>;
    const Change changes[] = {[](Ref<Scene> to) { return transition::fade(0.5f, to); },
                              [](Ref<Scene> to) { return transition::crossFade(0.5f, to); },
                              [](Ref<Scene> to) { return transition::slide(0.5f, to, transition::Side::Right); }};
    for (const Change& change : changes) {
        director().replaceScene(scene("old"));
        step();
        story.clear();
        int oldTicks = 0, touches = 0;
        // The outgoing scene must tick until the end of the change: 0.5 seconds at 60 frames a
        // second are 30 ticks.
        director().runningScene()->schedule("tick", 0, [&] { ++oldTicks; });
        const auto incoming = scene("new");
        incoming->addTouchListener({.began = [&](const Touch&) { return ++touches; }});
        director().replaceScene(change(incoming));
        step(10);
        tap(anyNodeAt({100, 100}));  // In the transition, which no touch reaches.
        waitUntil([] { return !director().isChangingScene(); });

        EXPECT_EQ(oldTicks, 30);
        EXPECT_EQ(touches, 0);
        EXPECT_THAT(story, ElementsAre("new enters", "old exits", "new is in", "old is done"));
        // Whatever the transition did to the new scene to show it must be undone at the end.
        EXPECT_TRUE(incoming->isVisible() && incoming->position() == Vec2());
    }
}

TEST_F(Scenes, ASceneOutlivesTheCallbackThatRemovesIt) {
    auto top = scene("top");
    director().pushScene(top);
    step();
    std::string heardAfterwards;
    // The callback holds a plain pointer, because a Ref in it would keep the scene alive by itself
    // and the test would prove nothing.
    top->scheduleOnce("leave", 0, [&, self = top.get()] {
        director().popScene();
        heardAfterwards = self->name();
    });
    const WeakRef<Scene> gone = top.get();
    // Gives up the test's own reference, so that the scene's life hangs on the director when the
    // callback pops it.
    top = nullptr;
    step(2);
    EXPECT_EQ(heardAfterwards, "top");
    EXPECT_FALSE(gone);
    EXPECT_EQ(director().runningScene(), first.get());
}

TEST_F(Scenes, AChildAddedToARunningNodeEntersAtOnceAndASceneMayBeAChild) {
    first->addChild(make<Telling<Node>>("late"));
    // There was no step() since the child was added, so both events came within addChild().
    EXPECT_THAT(story, ElementsAre("late enters", "late is in"));

    int ticks = 0;
    Scene* inner = first->addChild(scene("inner"));
    inner->schedule("tick", 0, [&] { ++ticks; });
    step(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_THAT(story, ElementsAre("late enters", "late is in", "inner enters", "inner is in"));
}

TEST_F(Scenes, TheOverlayRunsAcrossChangesAndIsDrawnLast) {
    const auto overlay = ColorLayer::create({255, 0, 0}, {10, 10});
    director().setOverlay(overlay);
    overlay->run(act::moveBy(1, {60, 0}));
    const auto next = scene("next");
    next->addChild(ColorLayer::create({0, 0, 255}));
    director().replaceScene(transition::crossFade(0.5f, next));
    wait(0.5f);
    EXPECT_NEAR(overlay->position().x, 30, 0.01);
    const Image shot = takeScreenshot(1);
    // The overlay has moved to x 30 to 40 and is 10 high, so the pixel at 35, 5 above the bottom
    // edge, lies on it and would be blue if the scene were drawn later.
    EXPECT_EQ(shot.at(35, shot.height() - 5), Color(255, 0, 0));
}

TEST_F(Scenes, BoxesAndConversionsAreRightWithoutADraw) {
    Layer* layer = first->addChild(Layer::create());
    layer->setScale(2);
    // A layer scales about its middle, so the center of the window stays in place.
    EXPECT_EQ(layer->toWorld(windowSize().center()), windowSize().center());

    Node* node = first->addChild(Node::create());
    node->setContentSize({40, 10});
    node->setPosition(100, 100);
    node->setScaleX(-1);
    // The mirrored node reaches to the left of its position: from 100 - 40 = 60 to 100.
    EXPECT_EQ(node->boundingBox(), Rect(60, 100, 40, 10));
    node->setRotation(90);
    // The turn is clockwise, so the mirrored node now covers x 100 to 110 and y 100 to 140.
    EXPECT_TRUE(node->containsWorldPoint({105, 135}));
    node->setScale(0);
    // A scale of 0 cannot be reversed, so not even the node's own position counts as inside.
    EXPECT_FALSE(node->containsWorldPoint({100, 100}));
}

TEST_F(Scenes, OpacityAndTintCascadeOnlyWhenSwitchedOn) {
    const Node* child = first->addChild(Node::create());
    first->setOpacity(51);
    first->setColor({255, 0, 0});
    EXPECT_EQ(child->displayedColor(), kWhite);
    first->setCascadesOpacity(true);
    EXPECT_EQ(child->displayedColor(), kWhite.withAlpha(51));
    first->setCascadesColor(true);
    EXPECT_EQ(child->displayedColor(), Color(255, 0, 0, 51));
}

}  // namespace

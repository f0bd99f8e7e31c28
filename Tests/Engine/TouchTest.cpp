#include "Tests/Driver/EngineTest.h"

using namespace engine;
using namespace driver;
using testing::ElementsAre;

namespace {

class Touches : public EngineTest {
protected:
    Node* listener(Node& parent, const std::string& name, TouchListener manner = {}) {
        const auto tell = [this, name](const char* what) {
            return [=, this](const Touch&) { heard.push_back(name + what); };
        };
        manner.began = [began = tell("")](const Touch& touch) { return began(touch), true; };
        manner.cancelled = tell(" cancelled");
        Node* node = parent.addChild(Node::create());
        node->setName(name);
        node->setPosition(50, 50);
        node->addTouchListener(manner);
        return node;
    }

    Scene& scene = emptyScene();
    std::vector<std::string> heard;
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
    reordered->setZOrder(0);
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("overlay", "lifted", "reordered", "front", "parent", "behind", "all"));
}

TEST_F(Touches, ASwallowedTouchGoesNoFurtherButALayerWithNoHandlerSwallowsNothing) {
    listener(scene, "below");
    listener(scene, "lid", {.swallows = true});
    listener(scene, "all", {.allAtOnce = true});
    scene.addChild(Layer::create())->setTouchEnabled(true);
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("lid"));
}

TEST_F(Touches, ATouchThatEndsWhileItsListenerIsPausedIsCancelled) {
    int moves = 0, ends = 0;
    listener(scene, "tool", {.moved = [&](const Touch&) { ++moves; }, .ended = [&](const Touch&) { ++ends; }});
    press({10, 10});
    moveTo({10, 26});
    scene.pauseListeners(true);
    moveTo({10, 100});
    release();
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(ends, 0);
    EXPECT_THAT(heard, ElementsAre("tool", "tool cancelled"));
}

TEST_F(Touches, PausingOrRemovingListenersMayTakeTheSubtree) {
    Node* parent = listener(scene, "parent");
    listener(*parent, "child");
    parent->pauseListeners();
    tap({1, 1});
    parent->resumeListeners();
    parent->pauseListeners(true);
    tap({1, 1});
    parent->resumeListeners(true);
    tap({1, 1});
    parent->removeListeners(true);
    parent->resumeListeners(true);
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("child", "child", "parent"));
}

TEST_F(Touches, TheDriverRefusesWhatAFingerCouldNotReach) {
    listener(scene, "hidden")->setVisible(false);
    listener(scene, "outside")->setPosition(-50, 50);
    listener(scene, "covered");
    listener(scene, "lid", {.swallows = true});
    for (const char* name : {"absent", "hidden", "outside", "covered"}) EXPECT_ANY_THROW(tap(name)) << name;
    EXPECT_NO_THROW(tap("lid"));
}

}  // namespace

/*
 * Plays a timeline on the node tree loaded from the same file and checks which nodes and
 * properties it writes and when its callbacks run. The fixture loads both, binds the timeline with
 * runOn and keeps a log that callbacks from note append to. From then on play picks an animation
 * by name and step moves it on, one timeline frame per step at normal speed.
 */
#include "Tests/Driver/EngineTest.h"
#include "Tests/Engine/Showcase.h"

using namespace engine;
using namespace driver;
using testing::ElementsAre;

namespace {

constexpr char kMoves[] = "Sample/Moves.csb";

class Timelines : public EngineTest {
protected:
    Timelines() {
        sample::useFixtures();
        root = emptyScene().addChild(layout::load(kMoves));
        a = root->childByName<Sprite>("a");
        b = root->childByName("b");
        timeline = Timeline::load(kMoves);
        timeline->runOn(root);
    }

    // Keeps the pointer and not a copy of the text, so pass string literals.
    std::function<void()> note(const char* what) {
        return [this, what] { heard.push_back(what); };
    }

    Node* root;
    Sprite* a;
    Node* b;
    Ref<Timeline> timeline;
    std::vector<std::string> heard;
};

TEST_F(Timelines, WritesOnlyWhatIsKeyedAndOnlyWhilePlaying) {
    step(45);
    EXPECT_EQ(a->position(), Vec2(10, 20));
    EXPECT_FLOAT_EQ(node("idler").position().y, 10);

    timeline->play("slide");
    // The animation keys the x of this node but not its y, so the 7 stays while x reaches 50 after
    // five frames and 100 after ten.
    a->setPositionY(7);
    step(5);
    EXPECT_EQ(a->position(), Vec2(50, 7));
    step(5);
    EXPECT_EQ(a->position(), Vec2(100, 7));
    EXPECT_FALSE(timeline->isPlaying());
    a->setPositionX(3);
    step(5);
    EXPECT_EQ(a->position().x, 3);

    timeline->play("home");
    EXPECT_EQ(a->position(), Vec2(10, 20));
}

TEST_F(Timelines, SeveralRunOnOneNodeAndMayBePlayedFirst) {
    root->setContentSize({100, 200});
    const auto second = timeline->clone();
    second->play("drop");
    step(30);
    // The clone was told to play 30 frames ago but starts from here, since nothing ran it until
    // now.
    second->runOn(root);
    timeline->play("slide");
    step(4);
    EXPECT_EQ(a->file(), "Sample/pink.png");
    step();
    EXPECT_EQ(a->position(), Vec2(50, 100));
    EXPECT_EQ(a->file(), "Sample/green.png");

    root->stopAllActions();
    step(5);
    EXPECT_EQ(a->position(), Vec2(50, 100));
}

TEST_F(Timelines, BindsToItsOwnNodesUnderTheRunner) {
    const auto slideOn = [&](Node* runner) {
        const auto player = timeline->clone();
        player->play("slide");
        player->runOn(runner);
        step(10);
    };
    slideOn(b);
    EXPECT_EQ(a->position().x, 10);
    EXPECT_EQ(b->position().x, 100);

    Node* twins = emptyScene().addChild(layout::load("Sample/Twins.csb"));
    slideOn(&node("twin2"));
    EXPECT_EQ(node("twin1/a").position().x, 10);
    EXPECT_EQ(node("twin2/a").position().x, 100);
    slideOn(twins);
    EXPECT_EQ(twins->childByName("a")->position().x, 0) << "a namesake from another file";

    Node* stranger = twins->addChild(Node::create());
    stranger->setName("a");
    slideOn(stranger);
    EXPECT_EQ(stranger->position().x, 100);
}

TEST_F(Timelines, NoCueIsLostWhenFramesAreSkipped) {
    timeline->setEventCallback([&](const std::string& event) { heard.push_back(event); });
    timeline->setFrameCallback("slide", 7, note("seven"));
    timeline->setLastFrameCallback(note("last"));
    timeline->setSpeed(7);
    timeline->play("slide", true);
    // Two steps at speed 7 cover 14 frames of a ten-frame animation, so the end is crossed once
    // and the second pass stops at frame 4. Cues on the skipped frames are still heard, in order.
    step(2);
    EXPECT_THAT(heard, ElementsAre("begin", "early", "late", "seven", "end", "last", "begin", "early"));
    EXPECT_EQ(timeline->frame(), 4);
}

TEST_F(Timelines, EndCallbacksLastButNotForAReplacedPlay) {
    timeline->setEndCallback("slide", note("slide"));
    timeline->setEndCallback("drop", [&] {
        // The callback replaces itself and then goes on to use what it captured, so the timeline
        // must keep the old one alive until it returns.
        timeline->setEndCallback("drop", note("drop again"));
        heard.push_back("drop");
        timeline->play("slide");
    });
    timeline->play("slide");
    step(9);
    timeline->play("drop");
    step(30);
    timeline->play("drop");
    step(30);
    timeline->play("slide");
    step(30);
    EXPECT_THAT(heard, ElementsAre("drop", "slide", "drop again", "slide"));
}

TEST_F(Timelines, PlaysFrameRanges) {
    timeline->setFrame(5);
    EXPECT_EQ(b->position().x, 50);
    timeline->playFrames(50, 51);
    EXPECT_EQ(b->opacity(), 100);
    step(3);
    EXPECT_EQ(b->opacity(), 200);
    EXPECT_EQ(timeline->frame(), 51);

    expectError("no animation \"fly\" in Sample/Moves.csb");
    EXPECT_FALSE(timeline->play("fly"));
}

TEST_F(Timelines, ACallbackMayRemoveTheTree) {
    timeline->setFrameCallback("slide", 2, [&] { b->removeFromParent(); });
    timeline->setLastFrameCallback([&] { root->removeFromParent(); });
    timeline->play("slide", true);
    // Drops the test's own reference; from here on the run on the root keeps the timeline alive,
    // until the last frame removes the root.
    const WeakRef<Timeline> observed = std::exchange(timeline, nullptr);
    step(9);
    EXPECT_TRUE(observed);
    step(3);
    EXPECT_FALSE(observed);
}

}  // namespace

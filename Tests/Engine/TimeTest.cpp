/*
 * Drives actions and timers frame by frame and checks where a node ends up and how often callbacks
 * ran. The fixture puts one node into an empty scene and shares a counter, which tests hand to the
 * engine as a callback and read back. Time moves on through step, in frames, and wait, in seconds,
 * at 60 frames a second, so expected values can be worked out by hand.
 */
#include "Tests/Driver/EngineTest.h"

using namespace engine;
using namespace driver;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

class Time : public EngineTest {
protected:
    Node* node = emptyScene().addChild(Node::create());
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(Time, MovesAddUpAndLandExactly) {
    node->run(act::moveBy(0.5f, {64, 0}));
    node->run(act::jumpBy(0.3f, {0, 32}, 50));
    step(5);
    // Actions add their own change to the position instead of writing it outright, so this shift
    // in mid flight survives: 64 + 8 across and 32 + 8 up give (72, 40).
    node->setPosition(node->position() + Vec2(8, 8));
    wait(0.5f);
    EXPECT_LT(node->position().distanceTo({72, 40}), 1e-3);

    node->run(act::sequence(act::eased(ease::backOut, act::moveTo(0.3f, {0.1f, 0.7f})), act::call(count)));
    step(17);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->position(), Vec2(0.1f, 0.7f));
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(Time, AnEaseOvershootsAGroupAsItDoesOneAction) {
    node->run(act::eased(ease::backOut, act::together(act::moveTo(1, {100, 0}), act::after(0.5f, count))));
    wait(0.6f);
    EXPECT_FLOAT_EQ(node->position().x, 100 * ease::backOut(0.6f));
    EXPECT_GT(node->position().x, 105);
    wait(0.4f);
    EXPECT_EQ(node->position().x, 100);
    EXPECT_EQ(calls, 1);
}

TEST_F(Time, ANodeThatFindsANewParentOnLeavingStaysThereAndGoesOn) {
    struct Stray : Node {
        Node* shelter = nullptr;
        void onExit() override {
            // Cleared before the call, so that a later exit does not take the node back to the
            // shelter.
            if (shelter) std::exchange(shelter, nullptr)->addChild(this);
        }
    };
    Stray* stray = node->addChild(make<Stray>());
    stray->shelter = node->parent();
    stray->scheduleOnce("call", 0, count);
    stray->removeFromParent();
    ASSERT_EQ(stray->parent(), node->parent());
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(Time, RepeatsKeepTheirPaceAndEachPassStartsAfresh) {
    // A pass of 0.025 s is one and a half frames. The half left over has to count towards the next
    // pass; rounded up to two frames, just 30 passes would fit into the second.
    node->run(act::repeat(act::sequence(act::rotateBy(0.025f, 10), act::call(count)), 40));
    wait(1);
    EXPECT_EQ(calls, 40);
    EXPECT_FLOAT_EQ(node->rotation(), 400);

    // A pass that takes no time still ends the frame's work, so 5 frames add 5 calls.
    node->run(act::forever(act::call(count)));
    step(5);
    EXPECT_EQ(calls, 45);
}

TEST_F(Time, ActionsRunWhileHiddenWaitOffStageAndFadeFromWhereTheNodeIs) {
    node->setVisible(false);
    node->setOpacity(100);
    node->run(act::fadeTo(1, 200));
    node->unscheduleAll();
    wait(0.5f);
    EXPECT_NEAR(node->opacity(), 150, 1);

    const auto stray = Node::create();
    stray->run(act::moveBy(1, {60, 0}));
    wait(0.5f);
    EXPECT_EQ(stray->position().x, 0);
    node->addChild(stray);
    wait(0.5f);
    EXPECT_NEAR(stray->position().x, 30, 0.01);
}

TEST_F(Time, StoppingDropsPendingCallbacksAndOnlyATagRunsTheHook) {
    node->schedule("timer", 10, count);
    // Drops the rest of its own sequence and the delay below, whose hook stays silent; the timer
    // is no action and stays.
    node->run(act::sequence(act::call([this] { node->stopAllActions(); }), act::call(count)));
    node->run(act::delay(1).withStopHook([this](Node&) { ++calls; }));
    wait(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(node->isScheduled("timer"));

    node->run(act::forever(act::blink(1, 2)).tagged(7));
    step();
    EXPECT_FALSE(node->isVisible());
    node->stopAction(7);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Time, ANodeMayLeaveInsideItsOwnCallbacks) {
    const WeakRef<Node> gone = node;
    node->run(act::sequence(act::removeSelf(), act::call(count)));
    node->schedule("tick", 0, count);
    step();
    EXPECT_FALSE(gone);
    EXPECT_EQ(calls, 0);

    Node* parent = director().runningScene()->addChild(Node::create());
    Node* mover = director().runningScene()->addChild(Node::create());
    mover->run(act::sequence(act::call([=] { parent->addChild(mover); }), act::after(0.1f, count)));
    wait(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mover->parent(), parent);
}

TEST_F(Time, ATimerRepeatsOnceMoreThanItsCountAndIsToldTheRealTime) {
    std::vector<float> passed;
    // 0.21 s is 12.6 frames, so the first call comes on frame 13. Two repeats follow it, six
    // frames apart.
    node->schedule("tick", {.interval = 0.1f, .repeat = 2, .delay = 0.21f},
                   [&](float time) { passed.push_back(time); });
    wait(1);
    EXPECT_THAT(passed, ElementsAre(FloatNear(13 / 60.f, 1e-4f), FloatNear(0.1f, 1e-4f), FloatNear(0.1f, 1e-4f)));
}

TEST_F(Time, SchedulingAKeyAgainKeepsOneTimer) {
    node->scheduleOnce("once", 0.5f, count);
    wait(0.4f);
    node->scheduleOnce("once", 0.5f, count);
    wait(0.4f);
    EXPECT_EQ(calls, 0);
    wait(1);
    EXPECT_EQ(calls, 1);

    // Its one call at 0.5 s replaces it; the new timer then counts from 0.6 s to 1.0 s, five calls
    // on top of the one before.
    node->schedule("tick", 0.5f, [this] { node->schedule("tick", 0.1f, count); });
    wait(1);
    EXPECT_EQ(calls, 6);
}

TEST_F(Time, ADelayOfZeroMeansNextFrameAlsoForOwnersThatAreNoNodes) {
    Scheduler& scheduler = director().scheduler();
    node->run(act::call([&] { scheduler.scheduleOnce(this, "soon", 0, count); }));
    step();
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
}

}  // namespace

/*
 * Feeds HoldToClear with made-up ticks instead of real time and checks when the aimed thing goes.
 * A call to hold counts the tick against the aimed thing and returns that thing once it is
 * cleared, or null until then. One test runs a table over both end rules, the other changes the
 * aim midway.
 */
#include "GamePlay/Clearing/HoldToClear.h"

#include "Tests/Driver/EngineTest.h"

using namespace engine;

namespace {

using HoldToClearTest = driver::EngineTest;
using Ends = HoldToClear::Ends;

struct Hold {
    const char* what;
    float holdSeconds;
    Ends ends;
    std::vector<float> ticks;
    bool cleared;
};

// The laser's spot bursts once its count has dropped below 0; the sucker's item goes when its count reaches 0.
const Hold kHolds[] = {
    {"the laser's full hold is not yet enough", 2.2f, Ends::BelowZero, {2.2f}, false},
    {"the laser's next tick bursts the spot", 2.2f, Ends::BelowZero, {2.2f, 0.02f}, true},
    {"the laser short of its hold", 2.2f, Ends::BelowZero, {1.1f, 1.0f}, false},
    {"the sucker's full hold is enough", 1.5f, Ends::AtZero, {1.5f}, true},
    {"the sucker short of its hold", 1.5f, Ends::AtZero, {1.0f, 0.4f}, false},
    {"the sucker past its hold", 1.5f, Ends::AtZero, {1.0f, 0.6f}, true},
};

TEST_F(HoldToClearTest, AThingGoesWhenItsCountEndsAndNotBefore) {
    Scene& scene = emptyScene();
    for (const Hold& hold : kHolds) {
        HoldToClear things(hold.holdSeconds, hold.ends);
        Node* thing = scene.addChild(Node::create());
        things.add(thing);
        things.aim(thing);
        Node* cleared = nullptr;
        // Keeps the first node returned and feeds no ticks after it. Against 1.5, the ticks 1.0
        // and 0.6 leave 0.5 and then -0.1, so the second one clears; 1.0 and 0.4 leave 0.1, and
        // null remains.
        for (float tick : hold.ticks) cleared = cleared ? cleared : things.hold(tick);
        EXPECT_EQ(cleared == thing, hold.cleared) << hold.what;
        // Clearing also takes the thing off the list and drops the aim; short of that, both stay.
        EXPECT_EQ(things.things().empty(), hold.cleared) << hold.what;
        EXPECT_EQ(things.aimed() == nullptr, hold.cleared) << hold.what;
    }
}

TEST_F(HoldToClearTest, AimingAgainStartsTheCountAnewAndNothingAimedCountsNothing) {
    Scene& scene = emptyScene();
    HoldToClear things(1.5f, Ends::AtZero);
    Node* first = scene.addChild(Node::create());
    Node* second = scene.addChild(Node::create());
    things.add(first);
    things.add(second);
    things.aim(first);
    EXPECT_EQ(things.hold(1.4f), nullptr);
    things.aim(nullptr);
    EXPECT_EQ(things.hold(5), nullptr);
    things.aim(first);
    // Only 0.1 was left before the aim was dropped, so a count that was kept would end here.
    EXPECT_EQ(things.hold(1.4f), nullptr);
    things.aim(second);
    EXPECT_EQ(things.hold(1.4f), nullptr);
    // 1.4 and 0.2 make 1.6, past the hold of 1.5.
    EXPECT_EQ(things.hold(0.2f), second);
    EXPECT_EQ(things.things(), std::vector<Node*>{first});
}

}  // namespace

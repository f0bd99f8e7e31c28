/*
 * Checks which contacts the physics world reports while nodes are moved by hand. The fixture
 * writes a definitions file, loads it, and places a ball between two posts that form one body.
 * Tests move the ball's node, step frames, and compare the names that its contact handler has
 * collected. Some handlers change masks or remove nodes while contacts are being reported.
 */
#include "Engine/Physics/PhysicsWorld.h"
#include "Tests/Driver/EngineTest.h"

using namespace engine;
using namespace driver;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Value definition(ValueMap fixture) {
    return ValueMap{{"anchorpoint", "{ 0.5,0.5 }"}, {"fixtures", ValueVector{Value(std::move(fixture))}}};
}

/// A ball of radius 5, and two posts at (100, 100) that leave a gap from x = 80 to 120.
class Physics : public EngineTest {
protected:
    Physics() {
        // The left post lists its corners counterclockwise and the right one clockwise, so both
        // directions have to load.
        const ValueVector left{"{-60,-40}", "{-40,-40}", "{-40,40}", "{-60,40}"};
        const ValueVector right{"{40,-40}", "{40,40}", "{60,40}", "{60,-40}"};
        const ValueMap circle{{"radius", 5}, {"position", "{0,0}"}};
        const ValueMap bodies{
            {"posts", definition({{"fixture_type", "POLYGON"}, {"polygons", ValueVector{left, right}}})},
            {"ball", definition({{"fixture_type", "CIRCLE"}, {"circle", circle}})}};
        writeValueList(file, ValueMap{{"bodies", bodies}});
        // The factor halves the corners: -40 becomes -20, which puts the edge of the left post at
        // x = 80. The ball still acts with radius 5.
        const BodyDefinitions definitions = BodyDefinitions::load(file, 0.5f).value();
        emptyScene().addChild(scene);
        posts = add("posts", {100, 100}, definitions.shape("posts"));
        ball = add("ball", {100, 100}, definitions.shape("ball"));
        ball->setContactHandler([this](PhysicsBody& other) { contacts.push_back(other.node()->name()); });
    }

    PhysicsBody* add(const std::string& name, Vec2 center, BodyShape shape) {
        Node* node = scene->addChild(Node::create());
        node->setName(name);
        node->setContentSize({60, 40});
        node->setAnchor({0.5f, 0.5f});
        node->setPosition(center);
        PhysicsBody* body = scene->world().addBody(node, std::move(shape));
        // Accepts contacts of every category until a test narrows the mask.
        body->setContactMask(PhysicsBody::kAllBits);
        return body;
    }

    void rollTo(float x) {
        ball->node()->setPositionX(x);
        step(2);
    }

    const std::string file = dataFolder() + "bodies.plist";
    Ref<PhysicsScene> scene = PhysicsScene::create();
    PhysicsBody* posts;
    PhysicsBody* ball;
    std::vector<std::string> contacts;
};

TEST_F(Physics, AContactBeginsOnceEachTimeAndPushesNothing) {
    // The right post begins at 120. At 114 the ball reaches 119 and misses; at 116 it reaches 121
    // and touches. Going on to 125 stays within the same contact and adds nothing.
    rollTo(114);
    EXPECT_THAT(contacts, IsEmpty());
    rollTo(116);
    rollTo(125);
    EXPECT_THAT(contacts, ElementsAre("posts"));
    rollTo(100);
    rollTo(84);
    EXPECT_THAT(contacts, ElementsAre("posts", "posts"));
    EXPECT_EQ(ball->node()->position(), Vec2(84, 100));
}

TEST_F(Physics, ShapesTurnScaleAndFlipWithTheirNodes) {
    posts->node()->setRotation(90);
    posts->node()->setScaleX(-2);
    // Doubled and turned, the posts lie 40 to 60 above and below the centre, so (100, 150) hits
    // one. (125, 100) was inside the right post before and is now empty.
    EXPECT_THAT(scene->world().bodiesAt({100, 150}), ElementsAre(posts));
    EXPECT_THAT(scene->world().bodiesAt({125, 100}), IsEmpty());
    // A radius of 45 reaches across the 40 to the posts.
    ball->node()->setScale(9);
    step();
    EXPECT_THAT(contacts, ElementsAre("posts"));
}

TEST_F(Physics, MasksSetByOneContactRuleTheNext) {
    add("goal", {125, 100}, BodyShape::box({10, 10}));
    ball->setContactHandler([this](PhysicsBody& other) {
        contacts.push_back(other.node()->name());
        // The goal touches as well, but with category 0 the ball no longer matches its mask, so
        // that contact isn't reported.
        ball->setCategoryMask(0);
    });
    rollTo(125);
    EXPECT_THAT(contacts, ElementsAre("posts"));
    posts->setContactMask(0xFFFF);
    // Shares no bit with the mask of the posts, but does with the goal's, which still has all
    // bits.
    ball->setCategoryMask(0xFFFF0000);
    step();
    EXPECT_THAT(contacts, ElementsAre("posts", "goal"));
}

TEST_F(Physics, AHandlerMayRemoveItselfAndTheNodes) {
    add("goal", {125, 100}, BodyShape::box({10, 10}));
    ball->setContactHandler([this](PhysicsBody& other) {
        ball->setContactHandler(nullptr);
        // The handler goes on to use `other` and its captures after dropping itself and the nodes,
        // so these have to outlast the call.
        scene->removeAllChildren();
        contacts.push_back(other.node()->name());
    });
    rollTo(125);
    EXPECT_THAT(contacts, ElementsAre("posts"));
    EXPECT_THAT(scene->world().bodiesAt({125, 100}), IsEmpty());
}

TEST_F(Physics, APinJointPullsUntilItsAnchorIsRemoved) {
    Node* anchor = add("anchor", {102, 100}, {})->node();
    scene->world().addPinJoint(scene->world().bodyOf(anchor), ball, {102, 100}, 5000);
    anchor->setPosition(102, 300);
    wait(1.5f);
    // The joint holds the ball 2 to the left of the anchor, so it follows to x = 100.
    EXPECT_LT(ball->node()->position().distanceTo({100, 300}), 0.1f);
    anchor->setPosition(0, 0);
    // Removed before another frame runs, so the ball must not follow to (0, 0).
    anchor->removeFromParent();
    wait(0.5f);
    EXPECT_LT(ball->node()->position().distanceTo({100, 300}), 0.1f);
}

TEST_F(Physics, DamagedDefinitionsDoNoHarm) {
    int refused = 0;
    forDamagedCopies(file, "copy.plist", [&](const std::string& path) {
        const std::optional<BodyDefinitions> definitions = BodyDefinitions::load(path, 0.5f);
        refused += !definitions;
        if (!definitions) return;
        for (const char* name : {"posts", "ball"}) add(name, {125, 100}, definitions->shape(name))->touches(*posts);
    });
    // Makes sure that some of the damage was bad enough to be refused.
    EXPECT_GT(refused, 0);
}

}  // namespace

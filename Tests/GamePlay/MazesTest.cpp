/*
 * Steers the ball through the bowel maze, the nose maze and a small maze built here that drags by
 * a joint. Points are given from the centre of the maze's picture and turned into finger moves by
 * the present offset between finger and ball, so the ball has to be picked up before it is
 * steered. Wall hits are counted by the "spring" sound.
 */
#include "GamePlay/Mazes/BowelMazeGameScene.h"
#include "GamePlay/Mazes/NoseMazeGameScene.h"
#include "Tests/GamePlay/MiniSceneFixture.h"

using namespace driver;
using namespace engine;

namespace {

class Mazes : public MiniSceneFixture {
protected:
    /// Presses the ball, which rises above the finger.
    static void pickBall() {
        press("moveNode");
        waitUntilStill("moveNode");
    }

    /// Through points of the maze's picture, from its centre.
    static void steer(std::initializer_list<Vec2> points, float speed = kFingerSpeed) {
        // Worked out anew for every point, so small errors do not add up. With the finger at (200,
        // 100), the ball at (200, 150) and the picture's centre at (240, 160), the point (-40, -9)
        // asks for the ball at (200, 151) and sends the finger to (200, 101).
        for (Vec2 point : points)
            moveTo(finger() + centerOf(node("bgMaze")) + point - centerOf(node("moveNode")), speed);
    }

    // Call it once and before the rest of the maze is played: it expects exactly one "spring" and
    // one "sub_button" since the count began.
    static void expectAWallSendsTheBallHome(Vec2 beyondTheWall) {
        Node& ball = node("moveNode");
        const Vec2 start = ball.position();
        const Vec2 walls = node("bgMaze").position();
        pickBall();
        steer({beyondTheWall}, 1000);
        EXPECT_EQ(plays("spring"), 1) << "one leap of the mouse must not clear the wall";
        const auto isHome = [&] { return ball.position().distanceTo(start) < 0.1f; };
        const float wayHome = waitUntil(isHome, "the ball to come home");
        // The finger is still down while the ball travels home, so the wall alone must end the
        // drag.
        release();
        // It listens again half a second after the wall sent it home.
        EXPECT_NEAR(wayHome + waitUntil([&] { return ball.isListening(); }), 0.5f, kSlack);
        // The blow may move the ball but not the maze.
        EXPECT_EQ(node("bgMaze").position(), walls);

        tap(ball);
        waitUntilStill("moveNode");
        EXPECT_TRUE(isHome());
        EXPECT_EQ(plays("sub_button"), 1);
    }
};

/// The least maze that keeps the base's own drag.
class JointMaze : public BaseMazeGame {
public:
    static Ref<Scene> scene() {
        const auto scene = PhysicsScene::create();
        scene->addChild(ColorLayer::create(kWhite), -1);  // A floor that the ball is seen to be pulled over.
        JointMaze* maze = scene->addChild(build<JointMaze>());
        // initPhysicsBody adds the ball's body to this world, so the world must be set before that
        // runs.
        maze->setPhyWorld(&scene->world());
        Node* ball = maze->addChild(Node::create());
        // The tests and the fixture's helpers here find the ball by this name.
        ball->setName("moveNode");
        ball->setContentSize({40, 40});
        ball->setAnchor({0.5f, 0.5f});
        ball->setPosition(100, 100);
        return scene;
    }

private:
    void initPhysicsBody() override {
        getPhyWorld()->addBody(ball_, BodyShape::box(ball_->contentSize()))->setTag(kBallBodyTag);
        setTouchEnabled(true);
    }
};

TEST_F(Mazes, AJointPullsTheBallAlongAboveTheFinger) {
    open<JointMaze>();
    const Node& ball = node("moveNode");
    const Vec2 start = centerOf(ball);
    // The ball is 40 wide, so a touch 60 from its centre misses it by 40.
    drag(anyNodeAt(start + Vec2(60, 0)), {200, 300});  // Beside the ball.
    EXPECT_EQ(centerOf(ball), start);

    carry(pointOn(*find<JointMaze>(), start), {200, 300});
    waitUntilStill("moveNode");
    // The finger rests at y 300 and the ball 50 higher, which is the offset that keeps it visible
    // above the finger.
    EXPECT_LT(centerOf(ball).distanceTo({200, 350}), 2);
    release();
    waitUntilStill("moveNode");
    EXPECT_LT(centerOf(ball).distanceTo(start), 0.1f);
}

TEST_F(Mazes, ThePillGoesThroughTheBowel) {
    open<BowelMazeGameScene>();
    waitUntilSettled("moveNode");
    screenshot("bowel-1-start");
    expectAWallSendsTheBallHome({-40, -9});
    pickBall();
    steer({{-92, -112}, {80, -104}, {100, -56}, {80, -9}, {-80, -9}, {-100, 38}, {-80, 86}, {80, 86}, {100, 140}});
    // Still the one from the wall check, so the whole way through touched no wall.
    EXPECT_EQ(plays("spring"), 1);
    release();
    wait(0.4f);  // The stars spread out.
    expectStarsAtCentreOf("bg1");
    screenshot("bowel-2-done");
    EXPECT_EQ(reports_, 0);
    expectBackAtOpener(1);
    EXPECT_EQ(plays("level_completed"), 1);
}

TEST_F(Mazes, TheCleanerTurnsWithTheNose) {
    open<NoseMazeGameScene>();
    waitUntilSettled("moveNode");
    screenshot("nose-maze-1-start");
    expectAWallSendsTheBallHome({-12, 100});
    pickBall();
    steer({{-70, -100}, {-40, -80}, {10, -80}});
    EXPECT_NEAR(node("moveNode").rotation(), 75, 10);
    screenshot("nose-maze-2-bend");
    steer({{60, -74}, {80, -30}, {66, 14}, {34, 26}});
    // 75 less 180: the path first ran to the right and now runs to the left, and the cleaner has
    // turned round with it.
    EXPECT_NEAR(node("moveNode").rotation(), -105, 10);
    steer({{0, 40}, {-12, 80}, {-12, 140}});
    release();
    EXPECT_EQ(plays("spring"), 1);
    // The fixture has no delegate interface for the nose maze, so the sound alone tells that it
    // was completed.
    expectBackAtOpener(0);
    EXPECT_EQ(plays("level_completed"), 1);
}

}  // namespace

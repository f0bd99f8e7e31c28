/*
 * Holds the rules that mazes share: where the ball starts, what a contact means and how the ball
 * gets home. setUp() notes the start and then lets the subclass build its bodies through
 * initPhysicsBody(). A contact leads either to gameComplete() or to resetGame(), and the default
 * drag ends in resetGame() too.
 */
#include "GamePlay/Mazes/BaseMazeGame.h"

#include "Engine/Engine.h"

using namespace engine;

namespace {

constexpr float kWayHomeSeconds = 0.3f;
constexpr float kResetSeconds = 0.5f;
constexpr float kJointAcceleration = 5000;
constexpr Vec2 kAboveFinger(0, 50);

}  // namespace

Ref<Scene> BaseMazeGame::sceneWithPhysics(const std::string& layout) {
    const auto maze = kb::loadLayout<BaseMazeGame>(layout, windowSize());
    if (!maze) return nullptr;
    const auto scene = PhysicsScene::create();
    maze->setPhyWorld(&scene->world());
    scene->addChild(maze, 0, kb::kRootTag);
    return scene;
}

void BaseMazeGame::setUp() {
    ball_ = find("moveNode");
    // Read before anything moves the ball, since each reset returns it to this place.
    startPosition_ = ball_->position();
    initPhysicsBody();
}

void BaseMazeGame::onContactBegin(PhysicsBody& other) {
    if (other.node()->name() != "bgMaze") return gameComplete();
    resetGame();
    audio::playEffect("sound/spring.mp3");
}

void BaseMazeGame::resetGame() {
    PhysicsBody* body = world_->bodyOf(ball_);
    ball_->pauseListeners();
    // With no category the ball meets no walls on its way home. Together with the paused listeners
    // this lasts 0.5 s, 0.2 s longer than the way itself.
    body->setCategoryMask(0);
    body->setVelocity({});
    // Clearing the pointer makes later moves and the end of the same touch do nothing.
    if (dragAnchor_) std::exchange(dragAnchor_, nullptr)->removeFromParent();
    scheduleOnce("delayResetBall", kTickSeconds, [this] { delayResetBall(); });

    // What is left of the lift would add to the way home, and land the ball beside its start.
    ball_->stopAllActions();
    ball_->run(
        act::together(act::moveTo(kWayHomeSeconds, startPosition_), act::rotateTo(kWayHomeSeconds, kBallRestRotation)));
    // Started after stopAllActions(), which would cancel it. A second reset within the 0.5 s drops
    // the first wait and begins a new one, so the ball is not freed halfway.
    ball_->run(act::after(kResetSeconds, [this, body] {
        ball_->resumeListeners();
        body->setCategoryMask(PhysicsBody::kAllBits);
    }));
}

bool BaseMazeGame::onTouchBegan(const Touch& touch) {
    const std::vector<PhysicsBody*> bodies = world_->bodiesAt(touch.location);
    const auto ball = std::ranges::find(bodies, kBallBodyTag, &PhysicsBody::tag);
    if (ball == bodies.end()) return false;
    dragAnchor_ = addChild(Node::create());
    dragAnchor_->setWorldPosition(touch.location);
    // The finger moves the anchor, and the joint pulls the ball after it, so the ball is not
    // placed directly.
    world_->addPinJoint(world_->addBody(dragAnchor_), *ball, touch.location, kJointAcceleration);
    ball_->run(act::moveBy(0.5f, kAboveFinger));
    return true;
}

void BaseMazeGame::onTouchMoved(const Touch& touch) {
    if (dragAnchor_) dragAnchor_->setWorldPosition(touch.location + kAboveFinger);
}

void BaseMazeGame::onTouchEnded(const Touch&) {
    if (dragAnchor_) resetGame();
}

#include "GamePlay/Mazes/FingerMaze.h"

#include "GamePlay/Mazes/Shake.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr int kShakeTag = 1;
/// The longest step between two looks for a contact; far less than the ball is wide.
constexpr float kSweepStep = 6;

}  // namespace

void FingerMaze::initPhysicsBody() {
    fitBackground(course().background);
    wireTopBar(BackSound::Touch);
    playAnimation("start");

    const BodyDefinitions bodies = BodyDefinitions::load(course().bodyFile, sizeScale / 2).value_or(BodyDefinitions());
    const auto addBody = [&](Node* node, const char* name) {
        PhysicsBody* body =
            getPhyWorld()->addBody(node, name ? bodies.shape(name) : BodyShape::box(node->contentSize()));
        body->setContactMask(PhysicsBody::kAllBits);
        return body;
    };
    addBody(find("bgMaze"), course().wallBody);
    addBody(find("endNode"), course().endBody);
    // Only the ball hears of contacts, so the end may lie against a wall.
    PhysicsBody* ball = addBody(ball_, course().ballBody);
    ball->setTag(kBallBodyTag);
    ball->setContactHandler([this](PhysicsBody& other) { onContactBegin(other); });

    const auto ended = [this](const Touch& touch) { onTouchEnded(touch); };
    ball_->addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                             .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                             .ended = ended,
                             .cancelled = ended,
                             .swallows = true});
}

bool FingerMaze::onTouchBegan(const Touch& touch) {
    const Size size = ball_->contentSize();
    held_ = Rect::around(size.center(), size * (1 + 2 * course().grabMargin)).contains(ball_->toLocal(touch.location));
    if (!held_) return false;
    ball_->run(act::moveBy(0.2f, {0, course().lift * sizeScale}));
    audio::playEffect("sound/touch.mp3");
    return true;
}

// The world looks for contacts once a frame, and in that time a mouse can cross a wall: so the ball goes in small
// steps.
void FingerMaze::onTouchMoved(const Touch& touch) {
    const int steps = std::ceil(touch.delta().length() / (kSweepStep * sizeScale));
    for (int step = 0; step < steps && held_; ++step) {
        ball_->setPosition(ball_->position() + touch.delta() / steps);
        ballMoved();
        getPhyWorld()->step(0);
    }
}

void FingerMaze::onTouchEnded(const Touch&) {
    if (!held_) return;
    resetGame();
    audio::playEffect("sound/sub_button.mp3");
}

void FingerMaze::resetGame() {
    held_ = false;
    BaseMazeGame::resetGame();
    const Size strength = windowSize() * 0.01f;
    Node* walls = find("bgMaze");
    walls->stopAction(kShakeTag);
    walls->run(Shake::create(0.2f, strength.width, strength.height).tagged(kShakeTag));
}

void FingerMaze::gameComplete() {
    held_ = false;
    ball_->removeListeners();
    getPhyWorld()->bodyOf(ball_)->setContactMask(0);
    find("endNode")->run(act::fadeOut(1));
    deafenTopBar();
    endReached();
}

#include "MiniGames/BreakOut/BreakOutPieces.h"
#include "Tests/MiniGames/GamesPlay.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

constexpr float kLeftWall = 24;
constexpr float kRightWall = 296;
constexpr float kPaddleTop = 38;

/// Where a ball that moved so between two frames will come down; a rising one is only followed.
float landingPlace(Vec2 before, Vec2 now) {
    const Vec2 speed = now - before;
    if (speed.y >= 0 || speed.length() > 6) return now.x;
    const float x = now.x + speed.x * (now.y - kPaddleTop) / -speed.y;
    return x < kLeftWall ? 2 * kLeftWall - x : x > kRightWall ? 2 * kRightWall - x : x;
}

/// Which balls a child sees, looked at again a few times a second and followed in between.
class BallWatch {
public:
    std::vector<Node*> seen() {
        if (director().frameCount() < lookedAt_ || director().frameCount() >= lookedAt_ + kFramesALook) {
            lookedAt_ = director().frameCount();
            const std::vector<breakout::Ball*> balls = findAllOnScreen<breakout::Ball>();
            seen_.assign(balls.begin(), balls.end());
        }
        std::vector<Node*> still;
        for (const WeakRef<Node>& ball : seen_) {
            if (ball.get()) still.push_back(ball.get());
        }
        return still;
    }

private:
    static constexpr int kFramesALook = 6;
    std::vector<WeakRef<Node>> seen_;
    long lookedAt_ = 0;
};

/// The lowest of the balls that a child sees; high above the field when none shows.
Vec2 lowestBall(BallWatch& watch) {
    Vec2 lowest(160, 1000);
    for (const Node* ball : watch.seen())
        lowest = std::min(lowest, centerOf(*ball), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    return lowest;
}

}  // namespace

/// Drags the paddle to where it saw the lowest ball heading.
void playBreakOut() {
    Node* paddle = find<breakout::Plate>();
    SlowEyes<float> eyes;
    press(onArcadeGame(paddle));
    BallWatch watch;
    for (Vec2 ball = lowestBall(watch); isArcadePlaying();) {
        const Vec2 before = std::exchange(ball, lowestBall(watch));
        const float goal = std::clamp(eyes(landingPlace(before, ball)), 68.f, 252.f);
        const float slide = std::clamp(goal - finger().x, -kFingerSpeed, kFingerSpeed);
        std::abs(slide) < 1 ? step() : moveTo(finger() + Vec2(slide, 0), 2 * kFingerSpeed);
    }
}

}  // namespace play

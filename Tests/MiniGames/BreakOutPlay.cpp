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

Vec2 lowestBall() {
    Vec2 lowest(160, 1000);
    for (const Node* ball : findAll<breakout::Ball>())
        lowest = std::min(lowest, centerOf(*ball), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    return lowest;
}

}  // namespace

/// Drags the paddle to where it saw the lowest ball heading.
void playBreakOut() {
    const Node* paddle = find<breakout::Plate>();
    SlowEyes<float> eyes;
    press(onArcadeGame(centerOf(*paddle)));
    for (Vec2 ball = lowestBall(); isArcadePlaying();) {
        const Vec2 before = std::exchange(ball, lowestBall());
        const float goal = std::clamp(eyes(landingPlace(before, ball)), 68.f, 252.f);
        const float slide = std::clamp(goal - finger().x, -kFingerSpeed, kFingerSpeed);
        std::abs(slide) < 1 ? step() : moveTo(finger() + Vec2(slide, 0), 2 * kFingerSpeed);
    }
}

}  // namespace play

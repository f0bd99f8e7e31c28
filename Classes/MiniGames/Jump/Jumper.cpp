/*
 * Moves the jumper frame by frame through its vertical speed, which gravity lowers before the
 * position changes. While it waits, landing is a matter of speed alone; once launched, it needs
 * bounce() from outside to rise again. The height where a fall began is kept until the speed is no
 * longer negative, and the end of the game is judged by it.
 */
#include "MiniGames/Jump/Jumper.h"

#include "MiniGames/Common/GameParts.h"

using namespace engine;
using namespace arcade;

namespace {

constexpr auto path = MiniGameUtil::getJumpPath;
constexpr float kGravity = 0.25f;
constexpr float kHopSpeed = 8;
constexpr float kBounceSpeed = 9;

Action hopFrames() {
    return flipThrough(path("dh%d.png"), {1, 2, 3, 4, 5}, 0.1f);
}

}  // namespace

Jumper::Jumper() : jumpSpeed_(dynamicValue(kHopSpeed)) {
    speed_.y = jumpSpeed_;
    setTexture(path("dh1.png"));
    setPosition(designPoint(0.5f, 0.08f));
    pose(hopFrames());
}

void Jumper::YSpeedUpdate() {
    speed_.y -= dynamicValue(kGravity);
    // A hop that starts at 8 and loses 0.25 a frame reaches -8 after 64 frames. The moves before
    // that cancel out, so the jumper lands where it took off.
    if (!isLaunched() && speed_.y <= -jumpSpeed_) return land();
    if (speed_.y >= 0) fallStart_.reset();
    if (speed_.y < 0 && isLaunched() && !fallStart_) fallStart_ = position().y;
    move();
}

void Jumper::land() {
    audio::playEffect(kPopSound);
    if (state_ == State::Waiting) {
        speed_.y = jumpSpeed_;
        return pose(hopFrames());
    }
    state_ = State::Launched;
    jumpSpeed_ = dynamicValue(kBounceSpeed);
    speed_.y = 2 * jumpSpeed_;
}

/// What leaves by one side comes back by the other.
void Jumper::move() {
    const Vec2 next = position() + speed_;
    const float width = kMiniGameSizeDevice.width;
    setPosition(next.x > width ? 0 : next.x < 0 ? width : next.x, next.y);
}

void Jumper::bounce() {
    // The larger speed wins, so a sweet touched during the launch at 18 does not slow it to 9.
    speed_.y = std::max(speed_.y, jumpSpeed_);
    pose(flipThrough(path("dh%d.png"), {5, 4, 5}, 0.05f));
    audio::playEffect(kPopSound);
}

bool Jumper::comfirmGameOver() const {
    return fallStart_ && std::abs(*fallStart_ - position().y) > kMiniGameSizeDevice.height;
}

void Jumper::pose(const Action& frames) {
    stopAllActions();
    run(frames);
}

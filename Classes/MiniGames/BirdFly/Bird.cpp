/*
 * Moves the bird by one speed vector, a frame at a time. Until takeOff() it glides level; from
 * then on YSpeedUpdate() applies gravity, and lift(), toss() and stun() change the speed that the
 * next step starts from.
 */
#include "MiniGames/BirdFly/Bird.h"

#include "MiniGames/Common/GameParts.h"

using namespace engine;
using namespace arcade;

namespace {

constexpr auto path = MiniGameUtil::getBirdFlyPath;
constexpr float kGlideSpeed = 2;
constexpr float kFlightSpeed = 3.5f;
constexpr float kClimbSpeed = 3;
constexpr float kTossSpeed = 9;
constexpr float kGravity = 0.5f;

}  // namespace

Bird::Bird() : speed_(dynamicValue(kGlideSpeed), 0) {
    setTexture(path("n1.png"));
    setPosition(designPoint(0.4f, 0.5f));
    run(act::forever(flipThrough(path("n%d.png"), {1, 2, 3}, 0.1f)));
}

float Bird::ceiling() {
    return windowSize().height - dynamicValue(100);
}

void Bird::takeOff() {
    state_ = State::Flying;
    speed_ = {dynamicValue(kFlightSpeed), dynamicValue(kClimbSpeed)};
}

void Bird::lift() {
    // The larger speed wins, so a held finger does not cut a toss short: 9 stays 9, while -2
    // becomes 3.
    speed_.y = std::max(speed_.y, dynamicValue(kClimbSpeed));
}

void Bird::toss() {
    speed_.y = dynamicValue(kTossSpeed);
}

void Bird::stun() {
    speed_.x = 0;
    // The running animation has to stop, or it would replace the picture set next.
    stopAllActions();
    setTexture(path("n4.png"));
    addPicture(parent(), path("dian1.png"), position(), zOrder())
        ->run(act::sequence(flipThrough(path("dian%d.png"), {1, 2, 1, 2}, 0.1f), act::fadeOut(0.2f)));
}

void Bird::YSpeedUpdate() {
    if (hasFallenOut()) return;
    if (state_ == State::Flying) speed_.y -= dynamicValue(kGravity);
    setPosition(position() + speed_);
    comfirmGameOver();
}

void Bird::comfirmGameOver() {
    // This looks one step ahead, so the bird stops before its centre sinks below half its height.
    if (position().y + speed_.y >= contentSize().height / 2) return;
    state_ = State::FallenOut;
    stopAllActions();
}

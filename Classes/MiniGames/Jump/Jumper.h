// The bunny of the jump game. It hops on the spot until it is launched, and from then on bounces off sweets.
#pragma once

#include "Engine/Engine.h"

class Jumper : public engine::Sprite {
public:
    Jumper();

    /// Its next landing becomes the high first jump.
    void start() { state_ = State::Started; }
    bool isLaunched() const { return state_ == State::Launched; }
    float verticalSpeed() const { return speed_.y; }
    void setHorizontalSpeed(float speed) { speed_.x = speed; }

    /// One frame of flight.
    void YSpeedUpdate();
    void bounce();
    /// Whether it has fallen more than a screen since it last rose.
    bool comfirmGameOver() const;

private:
    enum class State { Waiting, Started, Launched };

    void land();
    void move();
    void pose(const engine::Action& frames);

    State state_ = State::Waiting;
    /// Units a frame.
    engine::Vec2 speed_;
    float jumpSpeed_;
    std::optional<float> fallStart_;
};

// The bird of the flying game. It glides level until the game starts, and then sinks unless it is lifted.
#pragma once

#include "Engine/Engine.h"

class Bird : public engine::Sprite {
public:
    Bird();

    void takeOff();
    /// What a held finger does on each frame.
    void lift();
    /// What a balloon does.
    void toss();
    /// What a dark cloud does: the bird drops straight down.
    void stun();
    /// One frame of flight.
    void YSpeedUpdate();

    bool isStunned() const { return speed_.x == 0; }
    bool isAtTheTop() const { return position().y > ceiling() - contentSize().height / 2; }
    bool hasFallenOut() const { return state_ == State::FallenOut; }

    /// The height up to which the sky is played in.
    static float ceiling();

private:
    enum class State { Waiting, Flying, FallenOut };

    void comfirmGameOver();

    State state_ = State::Waiting;
    /// Units a frame.
    engine::Vec2 speed_;
};

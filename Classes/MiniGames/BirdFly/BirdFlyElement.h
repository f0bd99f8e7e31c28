// What floats in the bird's way, and what meeting it does.
#pragma once

#include "Engine/Engine.h"

class BirdFlyElement : public engine::Sprite {
public:
    enum Kind { Heart, WhiteBalloon, BlackBalloon, DarkCloud };

    struct Traits {
        const char* picture;
        /// Only balloons have one.
        const char* string;
        const char* sound;
        int seconds;
        const char* popUp;
        /// How many come in one group.
        int fewest;
        int most;
    };

    static const Traits& traitsOf(Kind kind);
    /// The further the bird has flown, the more of what comes is harmful.
    static Kind drawKind(float distance);

    /// It chooses its own height: balloons come up from the ground.
    explicit BirdFlyElement(Kind kind);

    Kind kind() const { return kind_; }
    const Traits& traits() const { return traitsOf(kind_); }
    bool isBalloon() const { return traits().string != nullptr; }
    bool touches(const engine::Node& bird) const;
    /// One frame of a balloon's rise, which begins shortly before it comes into view.
    void MoveProcess();

private:
    int drawHeight() const;

    Kind kind_;
    float verticalSpeed_ = 0;
};

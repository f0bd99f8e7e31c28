// The things of the brick game.
#pragma once

#include "Engine/Engine.h"

namespace breakout {

class Brick : public engine::Sprite {};

/// The paddle.
class Plate : public engine::Sprite {
public:
    /// It stands in the middle of the field's floor.
    explicit Plate(const engine::Rect& field);
    void slide(float distance);
    float top() const { return boundingBox().maxY(); }

private:
    engine::Rect field_;
};

/// A ball that is lost removes itself.
class Ball : public engine::Sprite {
public:
    /// It leaves the paddle upwards at a slant.
    explicit Ball(const Plate& paddle);

    /// One frame of flight between the walls.
    void SetBallPostion(const engine::Rect& field);
    void bounceOff(const Plate& paddle);
    void bounceOff(const Brick& brick);

private:
    /// Units a frame.
    engine::Vec2 speed_;
};

/// A gift that falls out of a brick. One that the paddle misses falls for ever, and so never drops again.
class PropElement : public engine::Sprite {
public:
    explicit PropElement(const std::string& file);

    bool canDrop() const { return dropsLeft_ > 0 && !isVisible(); }
    void dropFrom(engine::Vec2 place);
    /// One frame of the fall; true when the paddle catches it.
    bool fallTowards(const Plate& paddle);

private:
    int dropsLeft_ = 3;
};

/// Rides on the paddle until it is launched, and removes itself beyond the ceiling.
class Rocket : public engine::Sprite {
public:
    explicit Rocket(const Plate& paddle);

    void launch() { isFlying_ = true; }
    bool isFlying() const { return isFlying_; }
    void RocketProcess(const Plate& paddle, const engine::Rect& field);

private:
    bool isFlying_ = false;
};

inline bool meet(const engine::Node& one, const engine::Node& other) {
    return one.boundingBox().intersects(other.boundingBox());
}

}  // namespace breakout

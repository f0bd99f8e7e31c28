// What a node can hear of the player: one finger, keys and tilt.
#pragma once

#include <functional>

#include "Engine/Base/Geometry.h"

namespace engine {

/// The finger, in world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

/// A listener has no hit test and ignores visibility: `began` decides, and whoever answers true gets the rest of the
/// touch. A touch that ends while its listener is paused is cancelled.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// Keeps the touches that it claims from everything below. Read after `began`, which may change it.
    bool swallows = false;
    /// Is asked after all the one-by-one listeners, and only for a touch that none of them swallowed.
    bool allAtOnce = false;
};

enum class Key { Back = 6, Backspace = 7, Return = 10 };

/// Gravity along the device's axes, in g.
struct Tilt {
    float x = 0;
    float y = 0;
    float z = 0;
};

using KeyListener = std::function<void(Key released)>;
using TiltListener = std::function<void(const Tilt&)>;

/// Names one listener of a node; never 0.
using ListenerId = int;

}  // namespace engine

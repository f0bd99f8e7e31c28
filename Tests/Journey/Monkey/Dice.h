// The monkey's own source of chance, apart from the game's.
#pragma once

#include <random>
#include <vector>

#include "Engine/Scene/Director.h"

namespace monkey {

class Dice {
public:
    explicit Dice(unsigned seed) : generator_(seed) {}

    int below(int bound) { return static_cast<int>(generator_() % bound); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    /// Of the window.
    engine::Vec2 point() { return engine::windowSize().at({below(1000) / 1000.f, below(1000) / 1000.f}); }

    /// The choices must not be empty.
    template <class T>
    T oneOf(const std::vector<T>& choices) {
        return choices[below(choices.size())];
    }

private:
    std::mt19937 generator_;
};

/// The nearest point that a finger can reach: things may lie beyond the window's edges, the finger cannot.
inline engine::Vec2 inReach(engine::Vec2 point) {
    const engine::Size window = engine::windowSize();
    return {std::clamp(point.x, 0.f, window.width), std::clamp(point.y, 0.f, window.height)};
}

}  // namespace monkey

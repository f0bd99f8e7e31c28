// The game's one source of the date and the time of day.
#pragma once

#include <ctime>

namespace engine {

class Clock {
public:
    /// Seconds since the epoch.
    static double now();
    /// The local date and time.
    static std::tm localTime();

    /// For tests: from now on the clock reads this, and moves only with the game's frames.
    static void set(double secondsSinceEpoch);
    /// Moves a clock that was set. The director calls it each frame.
    static void advance(double seconds);
};

}  // namespace engine

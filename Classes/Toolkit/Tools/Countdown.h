// How a countdown that falls by the time that passed comes to its end: the moment it reaches 0, or only once it has
// dropped below it. The two differ by one tick, and scenes differ in which they take.
#pragma once

namespace kb {

enum class CountdownEnds { AtZero, BelowZero };

constexpr bool hasCountdownEnded(CountdownEnds ends, float left) {
    return ends == CountdownEnds::AtZero ? left <= 0 : left < 0;
}

}  // namespace kb

// The game's one source of chance: the C library's 48-bit generator on a state of our own.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    /// From 0 to 2^31 - 1.
    static int next();
    /// From 0 to bound - 1; 0 when the bound is not positive.
    static int below(int bound);
    /// From 0 up to, but not including, 1.
    static float fraction();
    static float between(float low, float high);

    static void seed(std::int64_t value);
    /// For tests: seeds, and mixes the value into every later seed, so that it alone decides the whole run.
    static void fix(std::int64_t value);
};

}  // namespace engine

/*
 * Draws numbers from one 48-bit state shared by the whole process, which starts out random until
 * `seed` or `fix` replaces it.
 */
#include "Engine/Base/Random.h"

#include <array>
#include <cstdlib>
#include <random>

namespace engine {
namespace {

using State = std::array<unsigned short, 3>;

State seeded(std::int64_t value) {
    // Only the low 32 bits of the value count: 0x12345678 gives {0x330E, 0x5678, 0x1234}.
    return {0x330E, static_cast<unsigned short>(value), static_cast<unsigned short>(value >> 16)};
}

State& state() {
    static State instance = seeded(std::random_device()());
    return instance;
}

std::int64_t salt = 0;

}  // namespace

int Random::next() {
    return static_cast<int>(nrand48(state().data()));
}

int Random::below(int bound) {
    // A bound of 0 or less draws nothing, so the sequence does not advance.
    return bound > 0 ? next() % bound : 0;
}

float Random::fraction() {
    // A float holds 24 bits; with more, the largest values would round up to 1.
    return static_cast<float>(next() >> 7) / (1 << 24);
}

float Random::between(float low, float high) {
    return low + (high - low) * fraction();
}

void Random::seed(std::int64_t value) {
    // After `fix(5)`, `seed(3)` starts from 3 ^ 5 = 6.
    state() = seeded(value ^ salt);
}

void Random::fix(std::int64_t value) {
    salt = value;
    state() = seeded(value);
}

}  // namespace engine

// Between the plain colours of pictures and nodes and the premultiplied ones that are drawn.
#pragma once

#include <algorithm>

#include "Engine/Base/Color.h"

namespace engine {

/// The product of two values that run from 0 to 255.
inline uint8_t multiplyBytes(int a, int b) {
    return (a * b + 127) / 255;
}

inline Color premultiplied(Color color) {
    if (color.a == 255) return color;
    return {multiplyBytes(color.r, color.a), multiplyBytes(color.g, color.a), multiplyBytes(color.b, color.a), color.a};
}

inline Color unpremultiplied(Color color) {
    if (color.a == 255 || color.a == 0) return color;
    const auto restore = [&](int value) -> uint8_t { return std::min((value * 255 + color.a / 2) / color.a, 255); };
    return {restore(color.r), restore(color.g), restore(color.b), color.a};
}

/// One premultiplied colour laid over another.
inline Color over(Color top, Color below) {
    const auto mix = [&](int upper, int lower) -> uint8_t { return upper + multiplyBytes(lower, 255 - top.a); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), mix(top.a, below.a)};
}

}  // namespace engine

// Colours with channels from 0 to 255.
#pragma once

#include <cstdint>

namespace engine {

// Holds a colour in four bytes, opaque white by default, which as a tint changes nothing.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color() = default;
    // A byte keeps only the low eight bits, so 256 would become 0.
    constexpr Color(int red, int green, int blue, int alpha = 255) : r(red), g(green), b(blue), a(alpha) {}
    /// From 0xRRGGBB.
    static constexpr Color hex(int rgb) { return {rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255}; }

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    // 255 counts as one: 200 tinted by 128 gives 25600 / 255, cut to 100.
    constexpr Color operator*(Color tint) const {
        return {r * tint.r / 255, g * tint.g / 255, b * tint.b / 255, a * tint.a / 255};
    }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite(255, 255, 255);
constexpr Color kBlack(0, 0, 0);
constexpr Color kTransparent(0, 0, 0, 0);

}  // namespace engine

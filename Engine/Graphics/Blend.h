// How drawn pixels mix with those below. Colours are premultiplied, and the factors rule colour and alpha alike.
#pragma once

#include <cstdint>

namespace engine {

enum class BlendFactor : uint8_t {
    Zero,
    One,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationAlpha,
    OneMinusDestinationAlpha
};

struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdditive{BlendFactor::One, BlendFactor::One};
inline constexpr Blend kBlendReplace{BlendFactor::One, BlendFactor::Zero};
inline constexpr Blend kBlendErase{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};

}  // namespace engine

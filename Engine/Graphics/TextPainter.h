// Paints laid-out TrueType text, with its outline and its shadow, into one picture.
#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/TextLayout.h"
#include "Engine/Graphics/TrueTypeFont.h"

namespace engine {

/// Lengths are pixels.
struct TextPaint {
    Color fill;
    Color outline;
    float outlineWidth = 0;
    Color shadow;
    Vec2 shadowOffset;
    float shadowBlur = 0;
};

/// The layout lies in the middle of the picture. Empty when the picture would be too large.
Image paintText(const TextLayout& layout, TrueTypeFont& font, const TextPaint& paint);

}  // namespace engine

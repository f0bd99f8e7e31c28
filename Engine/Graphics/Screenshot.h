// The frame as a picture, with or without a window.
#pragma once

#include "Engine/Graphics/Texture.h"

namespace engine {

/// Draws what the director shows now, on black, at the given pixels to a design unit.
Image takeScreenshot(float pixelsPerUnit = kContentScale);

}  // namespace engine

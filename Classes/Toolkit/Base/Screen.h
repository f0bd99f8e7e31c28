// The screen values that the application sets at launch.
#pragma once

#include "Engine/Base/Geometry.h"

/// What lengths in design units are multiplied by: 2 with the "hd" pictures, otherwise 1.
inline float sizeScale = 1;
/// The platform's base size. Unlike the window's, its height does not follow the screen's shape.
inline engine::Size kSizeDevice;
inline engine::Size kMiniGameSizeDevice;

namespace kb {
inline engine::Size size;
/// Half of `sizeScale`.
inline float scale = 1;
}  // namespace kb

namespace CRConstant {
inline float s_scale = 1;
}  // namespace CRConstant

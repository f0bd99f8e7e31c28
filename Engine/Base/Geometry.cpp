/*
 * Builds transforms, boxes what they make of a rectangle, and undoes them.
 */
#include "Engine/Base/Geometry.h"

#include <algorithm>

namespace engine {

Affine Affine::placement(Vec2 position, float rotation, float scaleX, float scaleY) {
    if (rotation == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
    const float sine = std::sin(toRadians(rotation));
    const float cosine = std::cos(toRadians(rotation));
    return {cosine * scaleX, -sine * scaleX, sine * scaleY, cosine * scaleY, position.x, position.y};
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 across(a * rect.size.width, b * rect.size.width);
    const Vec2 up(c * rect.size.height, d * rect.size.height);
    // The negative parts of both edges lead from the moved origin to the lowest corner. A 4 by 2
    // box turned by 90 has edges (0, -4) and (2, 0), so the corner lies 4 below and the size is 2
    // by 4.
    const Vec2 toCorner(std::min(across.x, 0.f) + std::min(up.x, 0.f), std::min(across.y, 0.f) + std::min(up.y, 0.f));
    const Size size(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
    return {apply(rect.origin) + toCorner, size};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float det = a * d - b * c;
    // Dividing by this would give infinities or NaN.
    if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine

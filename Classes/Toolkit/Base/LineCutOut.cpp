/*
 * Marks each end of the segment with the sides it lies beyond, and moves outer ends onto an edge
 * until both are inside or share an outer side.
 */
#include "Toolkit/Base/LineCutOut.h"

#include <utility>

using namespace engine;

namespace {

/// Where the line meets the first of the edges that `from` lies beyond.
Vec2 meetEdge(const Rect& rect, int sides, Vec2 from, Vec2 to) {
    // In a square from 0 to 10, (-4, 2) towards (4, 6) meets the left edge at (0, 4). The divisor
    // is not zero, as the other end is not beyond that same side.
    const Vec2 way = to - from;
    if (sides & (LineCutOut::Left | LineCutOut::Right)) {
        const float x = sides & LineCutOut::Left ? rect.minX() : rect.maxX();
        return {x, from.y + (x - from.x) * way.y / way.x};
    }
    const float y = sides & LineCutOut::Below ? rect.minY() : rect.maxY();
    return {from.x + (y - from.y) * way.x / way.y, y};
}

}  // namespace

int LineCutOut::encode(Vec2 point, Vec2 lowerLeft, Vec2 upperRight) {
    return (point.x < lowerLeft.x ? Left : 0) | (point.x > upperRight.x ? Right : 0) |
           (point.y < lowerLeft.y ? Below : 0) | (point.y > upperRight.y ? Above : 0);
}

Rect LineCutOut::lineClip(const Rect& rect, Vec2 from, Vec2 to) {
    const auto sidesOf = [&](Vec2 point) { return encode(point, rect.origin, {rect.maxX(), rect.maxY()}); };
    while (sidesOf(from) || sidesOf(to)) {
        if (sidesOf(from) & sidesOf(to)) return {};
        // The ends may thus come back in reverse order.
        if (!sidesOf(from)) std::swap(from, to);
        from = meetEdge(rect, sidesOf(from), from, to);
    }
    return {from, {to.x - from.x, to.y - from.y}};
}

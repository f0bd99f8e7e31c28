// Clips a segment to a rectangle (Cohen-Sutherland).
#pragma once

#include "Engine/Base/Geometry.h"

class LineCutOut {
public:
    enum Side { Left = 1, Right = 2, Below = 4, Above = 8 };

    /// The sides of the rectangle beyond which the point lies.
    static int encode(engine::Vec2 point, engine::Vec2 lowerLeft, engine::Vec2 upperRight);

    /// What remains of the segment, as its start and the way to its end; all zero when nothing does.
    static engine::Rect lineClip(const engine::Rect& rect, engine::Vec2 from, engine::Vec2 to);
};

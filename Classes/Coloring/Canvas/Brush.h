// The tools that a `DrawPenCanvas` paints with. The canvas reads a brush once, when it is set.
#pragma once

#include <string>

#include "Engine/Base/Color.h"
#include "Engine/Base/Ref.h"

namespace PictorDraw {

// The type stands in for run-time type checks: `DrawPenCanvas::makeTips` switches on it and then
// casts the brush with `static_cast`, so each struct must hand the base the value that belongs to
// it.
enum class BrushType { Normal, Light, DoubleColor, Chalk, RandomColor, Stamp, Eraser };

struct Brush : engine::RefCounted {
    Brush(BrushType type, float scale) : brushType(type), scale(scale) {}
    const BrushType brushType;
    // Multiplies the size of the tip pictures. A `DoubleColorPen` prints its outer line twice as
    // wide again: at 0.5 the outer tip has scale 1 and the inner one 0.5.
    float scale;
};

struct NormalPen : Brush {
    explicit NormalPen(engine::Color color, float scale = 1) : Brush(BrushType::Normal, scale), color(color) {}
    engine::Color color;
};

struct LightPen : Brush {
    explicit LightPen(engine::Color color, float scale = 1)
        : Brush(BrushType::Light, scale), mainColor(color), shadowColor(color) {}
    engine::Color mainColor;
    engine::Color shadowColor;
    engine::Color centerColor = engine::kWhite;
};

struct DoubleColorPen : Brush {
    DoubleColorPen(engine::Color outside, engine::Color inside, float scale = 1)
        : Brush(BrushType::DoubleColor, scale), outsideColor(outside), insideColor(inside) {}
    engine::Color outsideColor;
    engine::Color insideColor;
};

struct ChalkPen : Brush {
    explicit ChalkPen(engine::Color color, float scale = 1) : Brush(BrushType::Chalk, scale), color(color) {}
    engine::Color color;
};

struct RandomColorPen : Brush {
    explicit RandomColorPen(float scale = 1) : Brush(BrushType::RandomColor, scale) {}
};

// The name goes to `picture`, so one with a folder is read as a file and any other as a frame of a
// loaded sheet.
struct Stamp : Brush {
    explicit Stamp(std::string frame) : Brush(BrushType::Stamp, 1), fileName(std::move(frame)) {}
    std::string fileName;
};

struct Eraser : Brush {
    explicit Eraser(float scale = 1) : Brush(BrushType::Eraser, scale) {}
};

}  // namespace PictorDraw

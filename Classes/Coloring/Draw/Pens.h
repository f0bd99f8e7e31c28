// The drawing board's five kinds of pen: what the player has set for each, and how each looks and paints.
#pragma once

#include "Coloring/Canvas/Brush.h"
#include "Coloring/ResourcesLoader.h"
#include "Engine/Engine.h"

namespace PictorDraw {

enum PenType { kNormalPen, kLightPen, kDoubleColorPen, kChalkPen, kRandomColorPen, kPenTypeCount };

struct PenSettings {
    int penType = kNormalPen;
    int normalPenColorIndex = 3;
    int lightPenColorIndex = 6;
    int doubleColorPenColorIndex = 3;
    int chalkPenColorIndex = 1;
    float normalPenScale = 1;
    float lightPenScale = 0.5f;
    float doubleColorPenScale = 0.5f;
    float chalkPenScale = 1;
    float randomColorPenScale = 1;

    /// 0 for the pen that has no colour to choose.
    int colorIndexOf(int type) const;
    // These concern the current pen.
    void setColorIndex(int index);
    /// The stroke's whole width, in tips.
    float width() const;
    void setWidth(float width);
    engine::Ref<Brush> makeBrush() const;
};

struct PenKind {
    enum class Tint { None, Outside, Inside };
    struct Layer {
        const char* frame;
        Tint tint = Tint::None;
        float scale = 1;
    };

    const char* title;
    int PenSettings::*colorIndex;
    float PenSettings::*scale;
    /// How many times wider than its scale the pen draws.
    float widening;
    std::vector<Layer> icon;
    /// A sample of its stroke, and how far that sinks in the selected cell of the pens menu.
    std::vector<Layer> swatch;
    float swatchDrop;
};

const PenKind& penKind(int type);

/// A pen, or a sample of its stroke, in one of the pen's colours.
class PenPicture : public engine::Node {
public:
    static engine::Ref<PenPicture> icon(int type, int colorIndex);
    static engine::Ref<PenPicture> swatch(int type, int colorIndex);
    PenPicture(int type, const std::vector<PenKind::Layer>& layers, int colorIndex);

    void setColorIndex(int index);

private:
    int type_;
    const std::vector<PenKind::Layer>& layers_;
};

}  // namespace PictorDraw

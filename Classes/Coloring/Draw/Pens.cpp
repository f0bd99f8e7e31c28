/*
 * Describes every pen in one table and derives the rest from it: which setting holds its colour
 * and scale, and which pictures show it. PenSettings reaches its own fields through the table's
 * member pointers, so its methods need no case for each pen, except makeBrush, which picks the
 * brush class. PenPicture stacks a pen's layers and tints those that carry a colour.
 */
#include "Coloring/Draw/Pens.h"

#include "Coloring/Common/Pieces.h"

using namespace engine;

namespace PictorDraw {
namespace {

using enum PenKind::Tint;

// The rows must keep the order of PenType, which indexes them: kChalkPen is 3 and finds the fourth
// row.
const PenKind kPenKinds[kPenTypeCount] = {
    {.title = "Pencil",
     .colorIndex = &PenSettings::normalPenColorIndex,
     .scale = &PenSettings::normalPenScale,
     .widening = 1,
     .icon = {{"draw_qbicd.png", Inside}, {"draw_qbic.png"}},
     .swatch = {{"draw_qbbc.png", Inside}},
     .swatchDrop = 1},
    {.title = "Highlighter",
     .colorIndex = &PenSettings::lightPenColorIndex,
     .scale = &PenSettings::lightPenScale,
     .widening = 2,
     .icon = {{"draw_ygbicd.png", Inside}, {"draw_ygbic.png"}, {"draw_ygbicg.png", Inside}},
     .swatch = {{"draw_scb.png", Inside, 0.6f}},
     .swatchDrop = 1},
    {.title = "Two-color Pen",
     .colorIndex = &PenSettings::doubleColorPenColorIndex,
     .scale = &PenSettings::doubleColorPenScale,
     .widening = 2,
     .icon = {{"draw_ssicd1.png", Outside}, {"draw_ssicd2.png", Inside}, {"draw_ssic.png"}},
     .swatch = {{"draw_sscb1.png", Inside}, {"draw_sscb2.png", Outside}},
     .swatchDrop = 2},
    {.title = "Chalk",
     .colorIndex = &PenSettings::chalkPenColorIndex,
     .scale = &PenSettings::chalkPenScale,
     .widening = 1,
     .icon = {{"draw_fbicd.png", Inside}, {"draw_fbic.png"}},
     .swatch = {{"draw_fbbc.png", Inside}},
     .swatchDrop = 4},
    {.title = "Color Pen",
     .colorIndex = nullptr,
     .scale = &PenSettings::randomColorPenScale,
     .widening = 1,
     .icon = {{"draw_sbic.png"}},
     .swatch = {},
     .swatchDrop = 0},
};

/// A pen of one colour has it both outside and inside.
DoubleColor colorsOf(int type, int index) {
    // The index counts in a different list for the two-colour pen, so an index from one pen need
    // not fit another.
    if (type == kDoubleColorPen) return resources().getDoubleColors()[index];
    const Color color = resources().getUsedColorAtIndex(index);
    return {color, color};
}

}  // namespace

const PenKind& penKind(int type) {
    return kPenKinds[type];
}

int PenSettings::colorIndexOf(int type) const {
    const auto field = penKind(type).colorIndex;
    return field ? this->*field : 0;
}

void PenSettings::setColorIndex(int index) {
    // A pen without a colour setting ignores the call.
    if (const auto field = penKind(penType).colorIndex) this->*field = index;
}

float PenSettings::width() const {
    // A highlighter at scale 0.5 with widening 2 has width 1; setWidth(3) on it would store 1.5.
    return this->*penKind(penType).scale * penKind(penType).widening;
}

void PenSettings::setWidth(float width) {
    this->*penKind(penType).scale = width / penKind(penType).widening;
}

Ref<Brush> PenSettings::makeBrush() const {
    // The random pen gets the colour at index 0 here, but its brush is made without it.
    const auto [outside, inside] = colorsOf(penType, colorIndexOf(penType));
    const float scale = this->*penKind(penType).scale;
    switch (penType) {
        case kNormalPen:
            return make<NormalPen>(inside, scale);
        case kLightPen:
            return make<LightPen>(inside, scale);
        case kDoubleColorPen:
            return make<DoubleColorPen>(outside, inside, scale);
        case kChalkPen:
            return make<ChalkPen>(inside, scale);
        default:
            return make<RandomColorPen>(scale);
    }
}

Ref<PenPicture> PenPicture::icon(int type, int colorIndex) {
    return make<PenPicture>(type, penKind(type).icon, colorIndex);
}

Ref<PenPicture> PenPicture::swatch(int type, int colorIndex) {
    return make<PenPicture>(type, penKind(type).swatch, colorIndex);
}

// The layer list is kept by reference, so it must outlive the picture. Those of the pen table last
// as long as the program.
PenPicture::PenPicture(int type, const std::vector<PenKind::Layer>& layers, int colorIndex)
    : type_(type), layers_(layers) {
    for (const PenKind::Layer& layer : layers) addChild(scaled(picture(layer.frame), layer.scale));
    setColorIndex(colorIndex);
}

void PenPicture::setColorIndex(int index) {
    const auto [outside, inside] = colorsOf(type_, index);
    for (size_t i = 0; i < layers_.size(); ++i) {
        // Child i belongs to layer i because the constructor added them in that order; another
        // child put among them would break the match. Untinted layers, such as a pen's outline,
        // keep their own colours.
        if (layers_[i].tint != None) children()[i]->setColor(layers_[i].tint == Outside ? outside : inside);
    }
}

}  // namespace PictorDraw

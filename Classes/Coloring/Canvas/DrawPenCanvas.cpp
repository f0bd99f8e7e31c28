/*
 * Paints strokes by printing small tip sprites into two render textures. Setting a brush turns it
 * into a list of tips, each with the texture that it prints on; touches then only walk that list.
 * A touch prints one dot per tip, each move prints a row of them, and lifting the finger merges
 * the inner layer into the main one. `lastPoint_` links the moves of a stroke, and `brush_` must
 * be set before anything is painted, since `uses` reads it unchecked.
 */
#include "Coloring/Canvas/DrawPenCanvas.h"

#include "Coloring/Common/Pieces.h"
#include "Coloring/ResourcesLoader.h"

using namespace engine;

namespace PictorDraw {
namespace {

constexpr char kChalkTip[] = "coloring/brush/pen_brush_2.png";
constexpr char kGlowTip[] = "coloring/brush/pen_brush_3.png";
constexpr char kHighlighterTip[] = "coloring/brush/pen_brush_4.png";
constexpr Color kFirstPenColor(166, 166, 166);
constexpr int kGlowOpacity = 8;
constexpr float kChalkPrintsPerWidth = 2.5f;

}  // namespace

bool DrawPenCanvas::init(int width, int height) {
    setContentSize({width, height});
    for (RenderTexture** layer : {&renderTexture_, &auxRenderTexture_}) {
        const Ref<RenderTexture> texture = RenderTexture::create(contentSize());
        if (!texture) return false;
        *layer = addAt(this, texture, contentSize().center());
    }
    auxRenderTexture_->setVisible(false);
    // Comes after the loop above, because the tips keep plain pointers to the two textures.
    setBrush(make<NormalPen>(kFirstPenColor));
    listenToTheFinger();
    return true;
}

void DrawPenCanvas::listenToTheFinger() {
    addTouchListener({
        .began =
            [this](const Touch& touch) {
                if (drawEnabled_) touchBeganAtPoint(toLocal(touch.location));
                return drawEnabled_;
            },
        .moved =
            [this](const Touch& touch) {
                // Goes on from where the last print run ended, so that the segments join. The
                // touch's own previous place serves only when `endStroke` has emptied
                // `lastPoint_`.
                touchMovedAtPoint(lastPoint_.value_or(toLocal(touch.previousLocation)), toLocal(touch.location));
            },
        .ended = [this](const Touch&) { endStroke(); },
        .cancelled = {},
        .allAtOnce = true,
    });
}

void DrawPenCanvas::setBrush(Ref<Brush> brush) {
    // Compares the object, not its fields: the tips are copies of the brush's values, so a change
    // to the current brush shows only once another object is set.
    if (!brush || brush == brush_) return;
    brush_ = std::move(brush);
    tips_ = makeTips(*brush_);
}

std::vector<DrawPenCanvas::Tip> DrawPenCanvas::makeTips(const Brush& brush) const {
    const auto tip = [&](const std::string& name, Color color = kWhite, float widening = 1) {
        Tip made{picture(name, color), renderTexture_};
        made.sprite->setScale(brush.scale * widening);
        return made;
    };
    // The same round tip at the brush's plain scale, but aimed at the inner layer.
    const auto innerTip = [&](Color color) { return Tip{tip(kRoundTip, color).sprite, auxRenderTexture_}; };
    switch (brush.brushType) {
        case BrushType::Normal:
            return {tip(kRoundTip, static_cast<const NormalPen&>(brush).color)};
        case BrushType::Chalk:
            return {tip(kChalkTip, static_cast<const ChalkPen&>(brush).color)};
        case BrushType::RandomColor:
            return {tip(kRoundTip)};
        case BrushType::Stamp:
            return {tip(static_cast<const Stamp&>(brush).fileName)};
        case BrushType::Light: {
            const auto& pen = static_cast<const LightPen&>(brush);
            const Tip glow = tip(kGlowTip, pen.shadowColor);
            glow.sprite->setOpacity(kGlowOpacity);
            return {tip(kHighlighterTip, pen.mainColor), glow, innerTip(pen.centerColor)};
        }
        case BrushType::DoubleColor: {
            const auto& pen = static_cast<const DoubleColorPen&>(brush);
            return {tip(kRoundTip, pen.outsideColor, 2), innerTip(pen.insideColor)};
        }
        case BrushType::Eraser: {
            const Tip rubber = tip(kRoundTip);
            // Takes paint out of the main layer instead of adding any. Inner lines of earlier
            // strokes go too, since `endStroke` has merged them into it.
            rubber.sprite->setBlend(kBlendErase);
            return {rubber};
        }
    }
    return {};
}

void DrawPenCanvas::touchBeganAtPoint(Vec2 point) {
    lastPoint_ = point;
    changeRandomColor();
    for (const Tip& tip : tips_) print(tip.sprite, point, tip.target);
}

void DrawPenCanvas::touchMovedAtPoint(Vec2 from, Vec2 to) {
    lastPoint_ = to;
    // A stamp is printed once, where the finger lands, and is not dragged into a line.
    if (uses(BrushType::Stamp)) return;
    changeRandomColor();
    for (const Tip& tip : tips_) drawLine(from, to, tip);
}

void DrawPenCanvas::endStroke() {
    // The merge has to come before the clearing, or the inner line would be lost.
    renderTexture_->capture(auxRenderTexture_);
    clearAux();
    lastPoint_.reset();
}

/// The inner layer shows only while it holds a line: a layer the size of the window costs a frame much to show.
void DrawPenCanvas::clearAux(Color color) {
    auxRenderTexture_->clear(color);
    auxRenderTexture_->setVisible(color.a > 0);
}

void DrawPenCanvas::changeRandomColor() {
    // Runs once per touch or move, so all prints of one segment share a colour. This brush has a
    // single tip, hence `front`.
    if (uses(BrushType::RandomColor)) tips_.front().sprite->setColor(resources().randomColor());
}

/// Prints from `from` up to, but not on, `to`, where the next move starts.
void DrawPenCanvas::drawLine(Vec2 from, Vec2 to, const Tip& tip) {
    Sprite* sprite = tip.sprite;
    const float tipWidth = sprite->contentSize().width * sprite->scale();
    // Chalk prints lie apart: a tip 50 wide steps by 20. The lower bound of 1 matters for a tiny
    // or empty picture, where a step of 0 would keep the loop below from ending.
    const int step = uses(BrushType::Chalk) ? std::max<int>(tipWidth / kChalkPrintsPerWidth, 1) : 1;
    // A move shorter than one unit still prints once, at `from`, and the division below never
    // meets a zero.
    const float length = std::max(from.distanceTo(to), 1.f);
    // Only the dot that starts a stroke is faint; along a line the glow has its picture's full strength.
    const int dotOpacity = sprite->opacity();
    sprite->setOpacity(255);
    tip.target->begin();
    for (int along = 0; along < static_cast<int>(length); along += step) {
        print(sprite, lerp(from, to, along / length), tip.target);
    }
    tip.target->end();
    sprite->setOpacity(dotOpacity);
}

void DrawPenCanvas::print(Sprite* sprite, Vec2 point, RenderTexture* target) {
    // A random turn for each chalk print keeps the same grain from repeating along the line.
    if (uses(BrushType::Chalk)) sprite->setRotation(Random::below(360));
    sprite->setPosition(point);
    target->capture(sprite);
    // Undoes the hiding in `clearAux` as soon as the inner layer has something to show.
    target->setVisible(true);
}

void DrawPenCanvas::clear(Color color) {
    renderTexture_->clear(color);
    clearAux(color);
}

}  // namespace PictorDraw

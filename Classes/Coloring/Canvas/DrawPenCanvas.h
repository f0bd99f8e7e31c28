// The surface that strokes are painted on. A stroke is a dense row of prints of the brush's tips in a render texture,
// so a long drawing costs no more than a short one.
#pragma once

#include <optional>

#include "Coloring/Canvas/Brush.h"
#include "Engine/Engine.h"

namespace PictorDraw {

inline constexpr char kRoundTip[] = "coloring/brush/pen_brush_1.png";

class DrawPenCanvas : public engine::Sprite {
public:
    static engine::Ref<DrawPenCanvas> create(int width, int height) {
        return engine::build<DrawPenCanvas>(width, height);
    }
    using Sprite::init;
    bool init(int width, int height);

    Brush* getBrush() const { return brush_; }
    void setBrush(engine::Ref<Brush> brush);
    /// While off the canvas ignores the finger, and only paints what its host hands it.
    void setDrawEnabled(bool enabled) { drawEnabled_ = enabled; }

    // Points are in the canvas's own space.
    void touchBeganAtPoint(engine::Vec2 point);
    void touchMovedAtPoint(engine::Vec2 from, engine::Vec2 to);
    void clear(engine::Color color = engine::kTransparent);

    engine::RenderTexture* getRenderTexture() const { return renderTexture_; }
    /// Holds the inner line of the stroke under way, so that its own outer line cannot cover it.
    engine::RenderTexture* getAuxRenderTexture() const { return auxRenderTexture_; }

private:
    struct Tip {
        engine::Ref<Sprite> sprite;
        engine::RenderTexture* target;
    };

    std::vector<Tip> makeTips(const Brush& brush) const;
    void listenToTheFinger();
    void endStroke();
    void clearAux(engine::Color color = engine::kTransparent);
    void changeRandomColor();
    void drawLine(engine::Vec2 from, engine::Vec2 to, const Tip& tip);
    void print(Sprite* sprite, engine::Vec2 point, engine::RenderTexture* target);
    bool uses(BrushType type) const { return brush_->brushType == type; }

    engine::Ref<Brush> brush_;
    std::vector<Tip> tips_;
    engine::RenderTexture* renderTexture_ = nullptr;
    engine::RenderTexture* auxRenderTexture_ = nullptr;
    std::optional<engine::Vec2> lastPoint_;
    bool drawEnabled_ = true;
};

}  // namespace PictorDraw

// A container widget, anchored at its lower left corner. It may have a background colour or picture, and may clip.
#pragma once

#include "Engine/Widgets/ImageView.h"

namespace engine {

class Panel : public ImageView {
public:
    static Ref<Panel> create(Size size = {});
    Panel();

    /// Transparent at first. The panel's own tint and opacity apply to it.
    void setBackgroundColor(Color color) { background_ = color; }
    /// Whether what lies outside the panel's rectangle is neither drawn nor touched.
    void setClips(bool clips) { clips_ = clips; }
    bool clips() const { return clips_; }

    void visit(Renderer& renderer, const Affine& parentTransform) override;

protected:
    void draw(Renderer& renderer, const Affine& transform) override;
    bool clipsAway(Vec2 world) const override { return clips_ && !containsWorldPoint(world); }
    Ref<Widget> cloneOwnKind() const override;

private:
    Color background_ = kTransparent;
    bool clips_ = false;
};

}  // namespace engine

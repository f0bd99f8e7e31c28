/*
 * Adds a background colour and clipping to the picture widget. Clipping wraps the visit of the
 * whole subtree, while the colour is filled in when the panel itself is drawn.
 */
#include "Engine/Widgets/Panel.h"

#include "Engine/Graphics/Renderer.h"

namespace engine {

Ref<Panel> Panel::create(Size size) {
    auto panel = make<Panel>();
    panel->setContentSize(size);
    return panel;
}

Panel::Panel() {
    setAnchor({0, 0});
    // A container keeps its own size, and a background picture is stretched to it.
    setFitsPicture(false);
}

void Panel::visit(Renderer& renderer, const Affine& parentTransform) {
    if (!clips_ || !isVisible()) return ImageView::visit(renderer, parentTransform);
    // The rectangle is in the panel's own space, hence the combined transform. Each push needs its
    // pop once the subtree is done, or later nodes would be clipped too.
    renderer.pushClip(parentTransform * transform(), {{}, contentSize()});
    ImageView::visit(renderer, parentTransform);
    renderer.popClip();
}

void Panel::draw(Renderer& renderer, const Affine& transform) {
    if (background_.a > 0) renderer.fillRect(transform, {{}, contentSize()}, background_ * displayedColor());
}

Ref<Widget> Panel::cloneOwnKind() const {
    auto copy = create();
    copyPictureTo(*copy);
    copy->background_ = background_;
    copy->clips_ = clips_;
    return copy;
}

}  // namespace engine

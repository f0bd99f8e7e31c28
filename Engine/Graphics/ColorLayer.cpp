/*
 * Fills the layer's rectangle with its displayed colour, and sets the renderer's tilt around the
 * whole subtree when the layer has one.
 */
#include "Engine/Graphics/ColorLayer.h"

#include "Engine/Graphics/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color) {
    Node::setColor(color);
    // The colour's alpha becomes the node's opacity.
    Node::setOpacity(color.a);
}

Ref<ColorLayer> ColorLayer::create(Color color) {
    return make<ColorLayer>(color);
}

Ref<ColorLayer> ColorLayer::create(Color color, Size size) {
    Ref<ColorLayer> layer = create(color);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::visit(Renderer& renderer, const Affine& parentTransform) {
    if (tilt_ == 0) return Layer::visit(renderer, parentTransform);
    // The level line passes through the anchor's height after all transforms, not its height
    // within the layer.
    renderer.setTilt(tilt_, (parentTransform * transform()).apply(contentSize().at(anchor())).y);
    Layer::visit(renderer, parentTransform);
    renderer.clearTilt();
}

void ColorLayer::draw(Renderer& renderer, const Affine& transform) {
    renderer.fillRect(transform, {{}, contentSize()}, displayedColor());
}

}  // namespace engine

/*
 * Makes a background from a sprite scaled to fill the window or from a plain colour layer. A null
 * sprite_ marks the colour kind, and the later methods go by it.
 */
#include "AppShell/Scenes/VXBgLayer.h"

#include "Engine/Engine.h"
#include "Toolkit/Base/Screen.h"
#include "Toolkit/Base/Utilities.h"

using namespace engine;

Ref<VXBgLayer> VXBgLayer::layerWithFile(const std::string& file) {
    return layerWithTexture(Texture::load(file).get());
}

Ref<VXBgLayer> VXBgLayer::layerWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    const auto layer = make<VXBgLayer>();
    layer->sprite_ = layer->addChild(Sprite::create(texture));
    layer->sprite_->setPosition(windowSize().center());
    layer->sprite_->setScale(kb::Utilities::calculateFillScaleTimes(layer->sprite_->contentSize()));
    return layer;
}

Ref<VXBgLayer> VXBgLayer::layerWithColor(Color color) {
    const auto layer = make<VXBgLayer>(color);
    layer->setScale(kb::Utilities::calculateFillScaleTimes(kSizeDevice));
    return layer;
}

void VXBgLayer::setBackground(Texture* texture) {
    // The scale chosen at creation stays, so a new picture covers the window equally only if it
    // has the first one's size.
    if (sprite_ && texture) sprite_->setTexture(texture);
}

void VXBgLayer::setBackground(const std::string& file) {
    setBackground(Texture::load(file).get());
}

float VXBgLayer::getLScale() const {
    const Texture* texture = getBackgroundTexture();
    if (!texture) return 1;
    // The tighter side decides: a 400 x 800 layer with an 800 x 800 picture gives min(0.5, 1) =
    // 0.5.
    return std::min(contentSize().width / texture->pixelWidth(), contentSize().height / texture->pixelHeight());
}

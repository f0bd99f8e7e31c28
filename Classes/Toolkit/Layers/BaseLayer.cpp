/*
 * Stacks a code-built screen by z-order: background at the bottom, sub-layers between, then the
 * touch-blocking cover and the banner bar. The background is made when first set, and sub-layers
 * are made on request and found again by name. The cover exists from init on, so init must have
 * run before it is opened or closed.
 */
#include "Toolkit/Layers/BaseLayer.h"

#include "Engine/Engine.h"
#include "Platform/Ads/QNAD.h"
#include "Toolkit/Base/Screen.h"
#include "Toolkit/Base/Utilities.h"

using namespace engine;

namespace kb {

constexpr int kBackgroundOrder = -1;
constexpr int kCoverOrder = 999998;
// One above the cover, so the bar stays visible while the cover is open.
constexpr int kAdBarOrder = 999999;

CoverLayer::CoverLayer() : ColorLayer(kBlack) {
    setTouchEnabled(true);
}

void BackgroundLayer::setBackground(const Ref<Texture>& texture) {
    if (!texture) return;
    if (!sprite_) sprite_ = addChild(Sprite::create(texture.get()));
    sprite_->setPosition(windowSize().center());
    sprite_->setTexture(texture.get());
    sprite_->setScale(Utilities::calculateFillScaleTimes(sprite_->contentSize()));
}

bool BaseLayer::init() {
    cover_ = addChild(CoverLayer::create(), kCoverOrder);
    // Leaves the cover hidden at opacity 0, so a first openCutTaIn(-1) shows it without darkening
    // the screen.
    closeCutTaIn();
    return true;
}

void BaseLayer::initAdLayer() {
    auto* bar = addChild(ColorLayer::create(kBlack, {contentSize().width, QNAD::getAdHeight()}), kAdBarOrder);
    bar->setPlacedByCorner(false);
    bar->setAnchor({0.5f, 1});
    // With its anchor at top centre, the bar hangs down from the layer's upper edge.
    bar->setPosition(contentSize().at({0.5f, 1}));
}

CoverLayer* BaseLayer::openCutTaIn(int opacity) {
    if (opacity >= 0) cover_->setOpacity(opacity);
    cover_->setVisible(true);
    return cover_;
}

CoverLayer* BaseLayer::closeCutTaIn() {
    cover_->setVisible(false);
    cover_->setOpacity(0);
    return cover_;
}

void BaseLayer::setBackground(const Ref<Texture>& texture) {
    if (!background_) background_ = addChild(BackgroundLayer::create(), kBackgroundOrder);
    background_->setBackground(texture);
}

Layer* BaseLayer::createLayer(int zOrder, const std::string& name) {
    // A reference into the map, so the assignment below records the new layer. The entry reads as
    // empty once its layer has been destroyed, and the name then gets a fresh one.
    WeakRef<Layer>& layer = layers_[name];
    if (name.empty() || !layer) layer = addChild(Layer::create(), zOrder);
    // Asking for an existing name with another z-order moves that layer.
    if (layer->zOrder() != zOrder) layer->setZOrder(zOrder);
    return layer.get();
}

Layer* BaseLayer::pinnedLayer(int zOrder, const std::string& name, Vec2 pin) {
    Layer* layer = createLayer(zOrder, name);
    // Applied on each call, so asking again with another pin moves the existing layer too.
    Utilities::scaleAndPin(layer, size, pin);
    return layer;
}

}  // namespace kb

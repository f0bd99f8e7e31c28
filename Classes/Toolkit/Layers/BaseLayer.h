// Layers for screens that are built in code rather than from a layout file.
#pragma once

#include <map>
#include <string>

#include "Engine/Graphics/ColorLayer.h"
#include "Engine/Graphics/Sprite.h"

namespace kb {

/// A black layer that takes every touch while it is shown.
class CoverLayer : public engine::ColorLayer {
public:
    static engine::Ref<CoverLayer> create() { return engine::make<CoverLayer>(); }
    CoverLayer();

private:
    bool onTouchBegan(const engine::Touch&) override { return isShown(); }
};

/// One picture that covers the window.
class BackgroundLayer : public engine::Layer {
public:
    static engine::Ref<BackgroundLayer> create() { return engine::make<BackgroundLayer>(); }

    void setBackground(const engine::Ref<engine::Texture>& texture);
    void setBackground(const std::string& file) { setBackground(engine::Texture::load(file)); }

private:
    engine::Sprite* sprite_ = nullptr;
};

/// A layer of widgets.
class UILayer : public engine::Layer {
public:
    static engine::Ref<UILayer> create() { return engine::make<UILayer>(); }

    void addWidget(const engine::Ref<engine::Node>& widget) { addChild(widget); }
};

/// A screen with a background, a cover that blocks touches, a bar behind the banner, and named sub-layers.
class BaseLayer : public engine::Layer {
public:
    static engine::Ref<BaseLayer> create() { return engine::build<BaseLayer>(); }
    bool init() override;

    virtual void videoDismiss() {}

    /// Adds a black bar of the banner's height across the top.
    void initAdLayer();

    /// Shows the cover; a negative opacity keeps the present one.
    CoverLayer* openCutTaIn(int opacity);
    CoverLayer* closeCutTaIn();

    void setBackground(const engine::Ref<engine::Texture>& texture);
    void setBackground(const std::string& file) { setBackground(engine::Texture::load(file)); }

    /// The sub-layer of that name at that z-order, made when there is none. An empty name always makes one.
    Layer* createLayer(int zOrder, const std::string& name);

    // The same, fitted from `kb::size` into the window and pinned.
    Layer* scaleOnLeftBottom(int zOrder, const std::string& name) { return pinnedLayer(zOrder, name, {0, 0}); }
    Layer* scaleOnLeftTop(int zOrder, const std::string& name) { return pinnedLayer(zOrder, name, {0, 1}); }
    Layer* scaleOnMiddleBottom(int zOrder, const std::string& name) { return pinnedLayer(zOrder, name, {0.5f, 0}); }
    Layer* scaleOnMiddleTop(int zOrder, const std::string& name) { return pinnedLayer(zOrder, name, {0.5f, 1}); }
    Layer* scaleOnRightBottom(int zOrder, const std::string& name) { return pinnedLayer(zOrder, name, {1, 0}); }
    Layer* scaleOnRightTop(int zOrder, const std::string& name) { return pinnedLayer(zOrder, name, {1, 1}); }

private:
    Layer* pinnedLayer(int zOrder, const std::string& name, engine::Vec2 pin);

    std::map<std::string, engine::WeakRef<Layer>> layers_;
    BackgroundLayer* background_ = nullptr;
    CoverLayer* cover_ = nullptr;
};

}  // namespace kb

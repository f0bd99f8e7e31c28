// A background that covers the window with a picture or a colour.
#pragma once

#include "Engine/Graphics/ColorLayer.h"
#include "Engine/Graphics/Sprite.h"

class VXBgLayer : public engine::ColorLayer {
public:
    /// Null when the picture is missing.
    static engine::Ref<VXBgLayer> layerWithFile(const std::string& file);
    static engine::Ref<VXBgLayer> layerWithTexture(engine::Texture* texture);
    static engine::Ref<VXBgLayer> layerWithColor(engine::Color color);
    using ColorLayer::ColorLayer;

    /// These do nothing for a background of colour.
    void setBackground(engine::Texture* texture);
    void setBackground(const std::string& file);
    engine::Texture* getBackgroundTexture() const { return sprite_ ? sprite_->texture() : nullptr; }
    /// The scale at which the picture's pixels fit the layer; 1 without a picture.
    float getLScale() const;

private:
    engine::Sprite* sprite_ = nullptr;
};

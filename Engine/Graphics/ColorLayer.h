// A layer filled with its own colour and opacity.
#pragma once

#include "Engine/Scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    /// Window-sized.
    explicit ColorLayer(Color color = kTransparent);

    static Ref<ColorLayer> create(Color color = kTransparent);
    static Ref<ColorLayer> create(Color color, Size size);

    /// Shows the layer and its subtree turned about the level line through its anchor, in perspective; a negative
    /// angle leans the top away. Only the drawing changes: positions, boxes and touches stay flat.
    void setTilt(float degrees) { tilt_ = degrees; }
    float tilt() const { return tilt_; }

    void visit(Renderer& renderer, const Affine& parentTransform) override;

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    float tilt_ = 0;
};

}  // namespace engine

// A node that shows a picture, stretched over its content size and anchored at its centre.
// Without a picture it is an empty container.
#pragma once

#include <string>

#include "Engine/Graphics/Blend.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "Engine/Scene/Node.h"

namespace engine {

struct Material;

class Sprite : public Node {
public:
    Sprite();

    static Ref<Sprite> create();
    /// These give null when the picture is missing, which the look-up has logged.
    static Ref<Sprite> create(const std::string& file);
    static Ref<Sprite> create(Ref<Texture> texture);
    static Ref<Sprite> create(Ref<Texture> texture, const Rect& rect);
    static Ref<Sprite> create(Ref<SpriteFrame> frame);
    static Ref<Sprite> createFromSheet(const std::string& frameName);

    /// Shows the whole file and takes its size. A file that cannot be loaded changes nothing.
    bool setTexture(const std::string& file);
    /// Swaps the texture and keeps the size, unless there was neither picture nor size. Null removes the picture.
    void setTexture(Ref<Texture> texture);
    void setTexture(std::nullptr_t) { frame_ = nullptr; }
    Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }
    /// The file that the texture came from, or empty.
    std::string file() const { return texture() ? texture()->file() : std::string(); }

    /// Shows the frame and takes its source size.
    void setFrame(Ref<SpriteFrame> frame);
    /// The same for a cached frame. An unknown name is logged and changes nothing.
    bool setFrame(const std::string& frameName);
    SpriteFrame* frame() const { return frame_; }

    /// Shows this part of the texture (see SpriteFrame) and takes its size. Beyond its edges the texture repeats.
    void setTextureRect(const Rect& rect);
    Rect textureRect() const { return frame_ ? frame_->rect() : Rect{}; }

    /// Flipping mirrors the picture alone, not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlend(Blend blend) { blend_ = blend; }
    Blend blend() const { return blend_; }
    void setGray(bool gray) { gray_ = gray; }
    bool isGray() const { return gray_; }

protected:
    void draw(Renderer& renderer, const Affine& transform) override;
    Material material() const;
    /// Mirrors the content rectangle as the flips say.
    Affine flipTransform() const;

private:
    void drawRepeated(Renderer& renderer, const Affine& transform, const Material& material);

    Ref<SpriteFrame> frame_;
    Blend blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool gray_ = false;
};

}  // namespace engine

// A sprite whose corners keep their size while its edges and its centre stretch to the content size.
#pragma once

#include "Engine/Graphics/Sprite.h"

namespace engine {

class NineSlice : public Sprite {
public:
    static Ref<NineSlice> create();
    /// These start at the picture's own size, and give null when it is missing.
    static Ref<NineSlice> create(const std::string& file);
    static Ref<NineSlice> create(Ref<SpriteFrame> frame);

    /// The part that stretches, in units from the picture's top left. An empty one, the default, is the middle third.
    void setCenter(const Rect& center) { center_ = center; }
    const Rect& center() const { return center_; }
    /// With slicing off, the whole picture stretches as a plain sprite's does.
    void setSliced(bool sliced) { sliced_ = sliced; }
    bool isSliced() const { return sliced_; }

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    Rect center_;
    bool sliced_ = true;
};

}  // namespace engine

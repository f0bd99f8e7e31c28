// A label with an outline and a drop shadow, anchored at its centre. A new text on the label keeps both.
#pragma once

#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Sprite.h"

namespace kb {

class Sticker : public engine::Sprite {
public:
    /// Null when the label is.
    static engine::Ref<Sticker> create(engine::Ref<engine::Label> label, float borderWidth, engine::Color borderColor,
                                       engine::Size shadowOffset, engine::Color shadowColor);

    engine::Label* getSprite() const { return label_; }
    void setSprite(engine::Ref<engine::Label> label);

    float getBorderWidth() const { return borderWidth_; }
    void setBorderWidth(float width) { change(borderWidth_, width); }
    /// Its alpha is not used.
    engine::Color getBorderColor() const { return borderColor_; }
    void setBorderColor(engine::Color color) { change(borderColor_, color); }
    engine::Size getShadowOffset() const { return shadowOffset_; }
    void setShadowOffset(engine::Size offset) { change(shadowOffset_, offset); }
    engine::Color getShadowColor() const { return shadowColor_; }
    void setShadowColor(engine::Color color) { change(shadowColor_, color); }

private:
    template <class T>
    void change(T& field, T value) {
        if (std::exchange(field, value) != value) reload();
    }
    void reload();

    engine::Ref<engine::Label> label_;
    float borderWidth_ = 0;
    engine::Color borderColor_;
    engine::Size shadowOffset_;
    engine::Color shadowColor_;
};

}  // namespace kb

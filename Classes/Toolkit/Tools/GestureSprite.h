// What the pour, shake and touchable sprites share: switches for hearing the finger and the device's tilt.
#pragma once

#include "Engine/Graphics/Sprite.h"

namespace kb {

class GestureSprite : public engine::Sprite {
public:
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// Also switches the device's accelerometer, when this changes anything.
    void setAccelerometerEnabled(bool enabled);
    bool getAccelerometerStatu() const { return accelerometerOn_; }

    /// What can be touched, in the sprite's own space.
    virtual engine::Rect getRect() const { return {{}, contentSize()}; }
    static engine::Vec2 getPointInParentNode(const engine::Touch& touch, const Node* node) {
        return node->toLocal(touch.location);
    }

protected:
    /// Null when the picture cannot be loaded.
    template <class T>
    static engine::Ref<T> createFrom(const std::string& file) {
        auto sprite = engine::make<T>();
        return sprite->setTexture(file) ? sprite : nullptr;
    }
    explicit GestureSprite(bool swallowsTouches);

    virtual bool ccTouchBegan(const engine::Touch& touch) = 0;
    virtual void ccTouchMoved(const engine::Touch&) {}
    virtual void ccTouchEnded(const engine::Touch&) {}
    virtual void ccTouchCancelled(const engine::Touch&) {}
    virtual void didAccelerate(const engine::Tilt&) {}

    bool isTouched(const engine::Touch& touch) const { return getRect().contains(toLocal(touch.location)); }
    /// Adds a hint beside this sprite, at an offset from it; null when there is no parent.
    Sprite* addHint(const std::string& file, engine::Vec2 offset, int zOrder);

    /// A hint moves by one degree or unit in this time, which is a frame.
    static constexpr float kHintStepSeconds = 1 / 60.f;
    bool accelerometerOn_ = true;

private:
    bool touchEnabled_ = true;
};

}  // namespace kb

/*
 * Registers one touch and one tilt listener at construction and hands what they hear to the
 * subclass's virtual handlers. The switches are read anew for each event, so turning touch off in
 * mid-gesture also withholds that gesture's end or cancel.
 */
#include "Toolkit/Tools/GestureSprite.h"

using namespace engine;

namespace kb {

GestureSprite::GestureSprite(bool swallowsTouches) {
    const auto whileEnabled = [this](void (GestureSprite::*hear)(const Touch&)) {
        return [this, hear](const Touch& touch) {
            if (touchEnabled_) (this->*hear)(touch);
        };
    };
    addTouchListener({
        .began = [this](const Touch& touch) { return touchEnabled_ && ccTouchBegan(touch); },
        .moved = whileEnabled(&GestureSprite::ccTouchMoved),
        .ended = whileEnabled(&GestureSprite::ccTouchEnded),
        .cancelled = whileEnabled(&GestureSprite::ccTouchCancelled),
        .swallows = swallowsTouches,
    });
    addTiltListener([this](const Tilt& tilt) {
        if (accelerometerOn_) didAccelerate(tilt);
    });
}

void GestureSprite::setAccelerometerEnabled(bool enabled) {
    // The exchange yields the old value, so only a real change reaches the device. Code that
    // writes accelerometerOn_ directly leaves the device as it was.
    if (std::exchange(accelerometerOn_, enabled) != enabled) director().input().setTiltEnabled(enabled);
}

Sprite* GestureSprite::addHint(const std::string& file, Vec2 offset, int zOrder) {
    const auto hint = Sprite::create(file);
    if (!hint || !parent()) return nullptr;
    // The hint becomes a sibling, so it is placed in the parent's space and does not turn with
    // this sprite.
    hint->setPosition(position() + offset);
    return parent()->addChild(hint, zOrder);
}

}  // namespace kb

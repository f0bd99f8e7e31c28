/*
 * Reports touches on the sprite to a delegate and, while it is movable, drags it along with the
 * finger.
 */
#include "Toolkit/Tools/KBTouchableSprite.h"

using namespace engine;

namespace {

constexpr float kLeastTouchSide = 100;

}  // namespace

// The area grows around the centre, each side by itself: a picture of 40 by 160 is touched on 100
// by 160.
Rect KBTouchableSprite::getRect() const {
    const Size size = contentSize();
    return Rect::around(size.center(), {std::max(size.width, kLeastTouchSide), std::max(size.height, kLeastTouchSide)});
}

bool KBTouchableSprite::ccTouchBegan(const Touch& touch) {
    if (!isShown() || !isTouched(touch)) return false;
    if (delegate_) delegate_->onSpriteTouchBegan(this);
    return true;
}

void KBTouchableSprite::ccTouchMoved(const Touch& touch) {
    if (!movable_) return;
    // Moving in world space keeps the sprite under the finger even when its parent is scaled or
    // turned.
    setWorldPosition(worldPosition() + touch.delta());
    if (delegate_) delegate_->onSpriteTouchMoved(this);
}

void KBTouchableSprite::ccTouchEnded(const Touch&) {
    if (movable_ && delegate_) delegate_->onSpriteTouchEnded(this);
}

void KBTouchableSprite::ccTouchCancelled(const Touch&) {
    if (delegate_) delegate_->onSpriteTouchEnded(this);
}

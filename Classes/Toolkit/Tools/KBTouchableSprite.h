// A sprite that can be touched and dragged. However small it is, it takes touches on 100 by 100 units.
#pragma once

#include "Toolkit/Tools/GestureSprite.h"

class KBTouchableSprite;

class KBTouchableSpriteDelegate {
public:
    virtual ~KBTouchableSpriteDelegate() = default;
    virtual void onSpriteTouchBegan(KBTouchableSprite* sprite) = 0;
    virtual void onSpriteTouchMoved(KBTouchableSprite* sprite) = 0;
    /// A sprite that is not movable reports this only for a cancelled touch.
    virtual void onSpriteTouchEnded(KBTouchableSprite* sprite) = 0;
};

class KBTouchableSprite : public kb::GestureSprite {
public:
    static engine::Ref<KBTouchableSprite> spriteWithFileName(const std::string& file) {
        return createFrom<KBTouchableSprite>(file);
    }
    KBTouchableSprite() : GestureSprite(true) {}

    bool getMovable() const { return movable_; }
    void setMovable(bool movable) { movable_ = movable; }
    KBTouchableSpriteDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KBTouchableSpriteDelegate* delegate) { delegate_ = delegate; }

    engine::Rect getRect() const override;

private:
    bool ccTouchBegan(const engine::Touch& touch) override;
    void ccTouchMoved(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;
    void ccTouchCancelled(const engine::Touch& touch) override;

    KBTouchableSpriteDelegate* delegate_ = nullptr;
    bool movable_ = true;
};

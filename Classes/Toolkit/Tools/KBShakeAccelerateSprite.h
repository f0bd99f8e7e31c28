// A sprite that reports a shaken device, on every frame that the shaking lasts, or else a tap on it.
#pragma once

#include <vector>

#include "Toolkit/Tools/GestureSprite.h"

class KBShakeAccelerateSprite;

class KBShakeAccelerateSpriteDelegate {
public:
    virtual ~KBShakeAccelerateSpriteDelegate() = default;
    virtual void onSpriteShaken(KBShakeAccelerateSprite* sprite) = 0;
};

class KBShakeAccelerateSprite : public kb::GestureSprite {
public:
    static engine::Ref<KBShakeAccelerateSprite> spriteWithFileName(const std::string& file) {
        return createFrom<KBShakeAccelerateSprite>(file);
    }
    /// Touch is off at first.
    KBShakeAccelerateSprite();

    KBShakeAccelerateSpriteDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KBShakeAccelerateSpriteDelegate* delegate) { delegate_ = delegate; }

    void startAccelerateTipAction();
    void stopAccelerateTipAction();

    void update(float seconds) override;

private:
    bool ccTouchBegan(const engine::Touch& touch) override;
    void didAccelerate(const engine::Tilt& tilt) override { reading_ = tilt; }
    void addBobbingHint(const std::string& file, engine::Vec2 shareOfSize);

    KBShakeAccelerateSpriteDelegate* delegate_ = nullptr;
    engine::Tilt reading_;
    std::vector<engine::WeakRef<Node>> hints_;
};

// A bottle or cup that the player pours out, by tilting the device to the left or by tapping it.
#pragma once

#include "Toolkit/Tools/GestureSprite.h"

class KBPourOutAccelerateSprite;

class KBPourOutAccelerateSpriteDelegate {
public:
    virtual ~KBPourOutAccelerateSpriteDelegate() = default;
    virtual void onPourRotationChanged(float rotation) = 0;
    virtual void onPourOutFinished(KBPourOutAccelerateSprite* sprite) = 0;
};

/// Only a pour to the left is handled.
enum class PourOutOrientationEnum { Left, Right };
enum class PourOutModeEnum { Tilt, Touch };

class KBPourOutAccelerateSprite : public kb::GestureSprite {
public:
    static engine::Ref<KBPourOutAccelerateSprite> spriteWithFileName(const std::string& file) {
        return createFrom<KBPourOutAccelerateSprite>(file);
    }
    KBPourOutAccelerateSprite();

    KBPourOutAccelerateSpriteDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KBPourOutAccelerateSpriteDelegate* delegate) { delegate_ = delegate; }

    void setPourOutOrientationEnum(PourOutOrientationEnum orientation) { orientation_ = orientation; }
    /// The sprite turns between the pour angle, which is the lower bound, and the upright limit.
    void setPourOutAngleRange(float startRotation, float pourAngle, float uprightLimit);
    /// In touch mode it pours by itself, from the next frame on.
    void setSpritePourOutMode(PourOutModeEnum mode);

    void startAccelerateTipAction();
    void stopAccelerateTipAction();

    void update(float seconds) override;

private:
    bool ccTouchBegan(const engine::Touch& touch) override;
    void didAccelerate(const engine::Tilt& tilt) override;
    bool poursLeft() const { return orientation_ == PourOutOrientationEnum::Left; }
    void pourByItself();
    void followTilt();
    void reportFinished();

    KBPourOutAccelerateSpriteDelegate* delegate_ = nullptr;
    engine::WeakRef<Node> hint_;
    PourOutOrientationEnum orientation_ = PourOutOrientationEnum::Left;
    PourOutModeEnum mode_ = PourOutModeEnum::Tilt;
    float pourAngle_ = 0;
    float uprightLimit_ = 0;
    float targetRotation_ = 0;
};

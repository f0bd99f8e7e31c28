/*
 * Turns a sprite towards its pour angle and reports when the pour is done. In tilt mode, readings
 * only set a target rotation, and the frame update follows it in small steps. A touch on the
 * sprite switches to touch mode, in which the next update starts one timed rotation instead. Each
 * way stops the updates before it reports the finish.
 */
#include "Toolkit/Tools/KBPourOutAccelerateSprite.h"

using namespace engine;

namespace {

constexpr float kDegreesPerFrame = 2;
constexpr float kDeadZoneDegrees = 20;
constexpr float kDegreesPerG = 300;
constexpr float kPourDegreesPerSecond = 100;
constexpr float kHintSwingDegrees = 40;
constexpr int kHintZ = 15;

}  // namespace

KBPourOutAccelerateSprite::KBPourOutAccelerateSprite() : GestureSprite(false) {
    scheduleUpdate();
}

// With any orientation but Left this does nothing, so the orientation has to be set first.
void KBPourOutAccelerateSprite::setPourOutAngleRange(float startRotation, float pourAngle, float uprightLimit) {
    if (!poursLeft()) return;
    setRotation(startRotation);
    pourAngle_ = pourAngle;
    uprightLimit_ = uprightLimit;
}

void KBPourOutAccelerateSprite::setSpritePourOutMode(PourOutModeEnum mode) {
    mode_ = mode;
    // Written directly, so changing the mode does not switch the device's accelerometer.
    accelerometerOn_ = mode == PourOutModeEnum::Tilt;
    // A sprite that is already listening goes on doing so.
    if (!isRunning()) setTouchEnabled(false);
}

bool KBPourOutAccelerateSprite::ccTouchBegan(const Touch& touch) {
    if (isTouched(touch)) setSpritePourOutMode(PourOutModeEnum::Touch);
    return true;
}

void KBPourOutAccelerateSprite::didAccelerate(const Tilt& tilt) {
    // Readings to the right are ignored and leave the last target standing.
    if (mode_ != PourOutModeEnum::Tilt || !poursLeft() || tilt.x >= 0) return;
    // From a target of 0, a reading of -0.05 wants -15 degrees and falls in the dead zone, while
    // -0.1 wants -30 and is taken. With a pour angle of -90, -0.4 wants -120 and is held at -90.
    const float wanted = tilt.x * kDegreesPerG;
    if (std::abs(targetRotation_ - wanted) <= kDeadZoneDegrees) return;
    targetRotation_ = std::min(std::max(wanted, pourAngle_), uprightLimit_);
}

void KBPourOutAccelerateSprite::update(float) {
    if (!poursLeft()) return;
    if (mode_ == PourOutModeEnum::Touch) return pourByItself();
    if (accelerometerOn_) followTilt();
}

void KBPourOutAccelerateSprite::pourByItself() {
    // Without this, every further frame would start another rotation. A turn of 90 degrees takes
    // 0.9 seconds.
    unscheduleUpdate();
    const float seconds = std::abs(rotation() - pourAngle_) / kPourDegreesPerSecond;
    run(act::sequence(act::rotateTo(seconds, pourAngle_), act::call([this] { reportFinished(); })));
}

void KBPourOutAccelerateSprite::followTilt() {
    const float gap = targetRotation_ - rotation();
    if (rotation() >= pourAngle_ && rotation() <= uprightLimit_ && std::abs(gap) > kDegreesPerFrame) {
        const float next = rotation() + std::copysign(kDegreesPerFrame, gap);
        setRotation(std::clamp(next, pourAngle_, uprightLimit_));
        // The pour is done on the step that lands exactly one step above the pour angle. From 0
        // towards -90 that is the step from -86 to -88: the gap left, 2, would no longer be large
        // enough to move.
        if (gap < 0 && next == pourAngle_ + kDegreesPerFrame) {
            accelerometerOn_ = false;
            unscheduleUpdate();
            return reportFinished();
        }
    }
    // Sent on each followed frame, even when the sprite has not moved, but not on the finishing
    // one.
    if (delegate_) delegate_->onPourRotationChanged(rotation());
}

void KBPourOutAccelerateSprite::reportFinished() {
    if (delegate_) delegate_->onPourOutFinished(this);
}

void KBPourOutAccelerateSprite::startAccelerateTipAction() {
    // Starting twice must not leave two hints, as only the latest is remembered.
    stopAccelerateTipAction();
    hint_ = addHint("Images/gameplay/game/cn/zzgc_gj_zsjt.png", {}, kHintZ);
    const float seconds = kHintSwingDegrees * kHintStepSeconds;
    if (hint_)
        hint_->run(act::forever(act::sequence(act::rotateTo(seconds, -kHintSwingDegrees), act::rotateTo(seconds, 0))));
}

void KBPourOutAccelerateSprite::stopAccelerateTipAction() {
    if (hint_) hint_->removeFromParent();
}

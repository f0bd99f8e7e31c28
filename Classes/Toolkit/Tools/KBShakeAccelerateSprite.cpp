/*
 * Keeps the latest tilt reading and compares it with the shake threshold on each frame, telling
 * the delegate while it is reached. A touch on the sprite gives the same report once, with a
 * wiggle, and ends the listening for shakes.
 */
#include "Toolkit/Tools/KBShakeAccelerateSprite.h"

using namespace engine;

namespace {

// A device at rest reads about 1 g, so gravity alone stays below this.
constexpr float kShakeG = 1.5f;
constexpr float kHintBob = 30;
constexpr int kHintZ = 2;

Action wiggle() {
    // The four moves add up to zero, so the sprite ends where it began, after 1.6 seconds for both
    // rounds.
    const auto lift = [](float dy) { return act::moveBy(0.2f, {0, dy}); };
    return act::repeat(act::sequence(lift(15), lift(-15), lift(-15), lift(15)), 2);
}

}  // namespace

KBShakeAccelerateSprite::KBShakeAccelerateSprite() : GestureSprite(false) {
    setTouchEnabled(false);
    scheduleUpdate();
}

void KBShakeAccelerateSprite::update(float) {
    // The axes are judged singly: a reading of 1 on all three does not count, though its length is
    // about 1.73.
    const float strongest = std::max({std::abs(reading_.x), std::abs(reading_.y), std::abs(reading_.z)});
    if (accelerometerOn_ && strongest >= kShakeG && delegate_) delegate_->onSpriteShaken(this);
}

bool KBShakeAccelerateSprite::ccTouchBegan(const Touch& touch) {
    if (!isTouched(touch)) return true;
    accelerometerOn_ = false;
    stopAccelerateTipAction();
    run(wiggle());
    if (delegate_) delegate_->onSpriteShaken(this);
    return true;
}

void KBShakeAccelerateSprite::startAccelerateTipAction() {
    stopAccelerateTipAction();
    addBobbingHint("Images/gameplay/game/cn/tool_gj_jt_1.png", {-0.6f, 0});
    addBobbingHint("Images/gameplay/game/cn/tool_gj_jt_2.png", {0.6f, 0.2f});
}

void KBShakeAccelerateSprite::addBobbingHint(const std::string& file, Vec2 shareOfSize) {
    Node* hint = addHint(file, contentSize().at(shareOfSize), kHintZ);
    if (!hint) return;
    // 30 units at a sixtieth of a second each make half a second each way.
    const float seconds = kHintBob * kHintStepSeconds;
    hint->run(act::forever(act::sequence(act::moveBy(seconds, {0, -kHintBob}), act::moveBy(seconds, {0, kHintBob}))));
    hints_.emplace_back(hint);
}

void KBShakeAccelerateSprite::stopAccelerateTipAction() {
    // The list is emptied first; hints that have already gone are null and skipped.
    for (const auto& hint : std::exchange(hints_, {})) {
        if (hint) hint->removeFromParent();
    }
}

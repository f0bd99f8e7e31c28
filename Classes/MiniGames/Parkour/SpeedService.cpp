/*
 * Keeps the road's speed with three named timers: one steps the standard speed up, one ramps the
 * speed for an item, and one holds the item's speed before it ramps back. A new item first cancels
 * the ramp and hold of the last, while a step in progress goes on beside it. Steps and ramps share
 * one acceleration.
 */
#include "MiniGames/Parkour/SpeedService.h"

#include "Engine/Engine.h"
#include "Toolkit/Base/Screen.h"

using namespace engine;

namespace {

constexpr float kFirstSpeed = 200;
constexpr float kHighestStandard = 300;
constexpr float kStep = 25;
constexpr float kBoost = 50;
constexpr float kAcceleration = 125;
constexpr float kBoostSeconds = 3;

constexpr const char* kStepTimer = "addSpeed";
constexpr const char* kRampTimer = "propSpeed";
constexpr const char* kHoldTimer = "restoreSpeed";

Scheduler& timers() {
    return director().scheduler();
}

float changeIn(float seconds) {
    // At scale 1 and 60 frames a second this is 125 / 60 = 2.08, rounded to 2.
    return std::round(kAcceleration * sizeScale * seconds);
}

}  // namespace

SpeedService::SpeedService() : speed_(kFirstSpeed * sizeScale), standard_(speed_) {}

void SpeedService::restart() {
    stopAllSpeed();
    speed_ = standard_ = kFirstSpeed * sizeScale;
}

void SpeedService::stopAllSpeed() {
    speed_ = 0;
    timers().unschedule(this, kStepTimer);
    stopBoost();
}

void SpeedService::startAddSpeed() {
    if (standard_ >= kHighestStandard * sizeScale) return;
    timers().schedule(this, kStepTimer, {}, [this](float seconds) { addSpeed(seconds); });
}

void SpeedService::addSpeed(float seconds) {
    const float target = standard_ + kStep * sizeScale;
    // Against a braking item the two would cancel out for ever, so the step leaves the speed to the item.
    if (speed_ < target && !braking_) {
        speed_ = std::min(speed_ + changeIn(seconds), target);
        if (speed_ < target) return;
    }
    // The standard moves only when the step is complete, for example from 200 to 225. Under a
    // boost that already exceeds 225 this happens at once.
    standard_ = target;
    timers().unschedule(this, kStepTimer);
}

void SpeedService::startBoost(int direction) {
    stopBoost();
    ramp(direction, direction * kBoost * sizeScale, [this, direction] {
        timers().scheduleOnce(this, kHoldTimer, kBoostSeconds, [this, direction] { ramp(-direction, 0); });
    });
}

void SpeedService::ramp(int direction, float offset, std::function<void()> then) {
    braking_ = direction < 0;
    timers().schedule(this, kRampTimer, {}, [=, this](float seconds) {
        speed_ += direction * changeIn(seconds);
        // Multiplying by the direction lets one test serve both ways. Braking from 200 to 150, a
        // speed of 160 gives -1 * (150 - 160) = 10, so the ramp goes on.
        if (direction * (standard_ + offset - speed_) > 0) return;
        speed_ = standard_ + offset;
        // Must precede then, which may set the hold timer that stopBoost cancels.
        stopBoost();
        if (then) then();
    });
}

void SpeedService::stopBoost() {
    braking_ = false;
    timers().unschedule(this, kRampTimer);
    timers().unschedule(this, kHoldTimer);
}

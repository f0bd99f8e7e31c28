// The line and the hook of the fishing game: they swing, shoot out on a tap, and are reeled back in.
#pragma once

#include "Engine/Engine.h"

class FishHook : public engine::Node {
public:
    /// The pivot is the tip of the rod. The node itself stays at its parent's origin.
    explicit FishHook(engine::Vec2 pivot);

    /// Does nothing unless the hook is swinging.
    void shoot();
    /// Reels a catch in, at the given share of the full speed.
    void take(float reelStep);
    void fishHookUpdate();

    bool canTake(const engine::Node& thing) const;
    bool holdsCatch() const { return holdsCatch_; }
    /// Degrees, clockwise from straight down.
    float angle() const { return angle_; }
    const engine::Sprite& hook() const { return *hook_; }

    /// Starts the whirr of the reel anew, and keeps it going.
    void playSoundLagan();
    void stopSoundLagan();

private:
    enum class State { Swinging, Shooting, Reeling };

    static constexpr float kWoundLength = 25;

    void swing();
    void payOut();
    void reelIn();
    void place();

    engine::Sprite* line_;
    engine::Sprite* hook_;
    float restHeight_;
    State state_ = State::Swinging;
    float angle_ = 0;
    float swingStep_ = 1;
    /// In heights of the line's picture. It keeps what the last reeling left.
    float length_ = kWoundLength;
    float reelStep_ = 1;
    bool holdsCatch_ = false;
    engine::audio::EffectId reelSound_ = 0;
};

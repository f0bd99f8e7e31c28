/*
 * Moves a line and the hook at its end through a cycle of swinging, shooting out and reeling in.
 * shoot() and take() switch the state from outside, and fishHookUpdate() does one frame of it and
 * then calls place(). The edge and rest tests therefore read the hook's position from the frame
 * before.
 */
#include "MiniGames/Fishing/FishHook.h"

#include "MiniGames/Common/Pieces.h"

using namespace engine;
using namespace arcade;

namespace {

constexpr float kWidestSwing = 60;
constexpr float kReelSoundSeconds = 2;
constexpr const char* kReelTimer = "reel";

}  // namespace

FishHook::FishHook(Vec2 pivot)
    : line_(addPicture(this, MiniGameUtil::getFishingPath("xian.png"), pivot)),
      hook_(addPicture(this, MiniGameUtil::getFishingPath("gou.png"), pivot)) {
    // Hanging both pictures by their top centre lets the line stretch and turn about the pivot.
    line_->setAnchor({0.5f, 1});
    hook_->setAnchor({0.5f, 1});
    place();
    // Must follow place(), which has just put the hook at its wound length, straight down.
    restHeight_ = hook_->position().y;
}

void FishHook::shoot() {
    if (state_ == State::Swinging) state_ = State::Shooting;
}

bool FishHook::canTake(const Node& thing) const {
    return state_ != State::Swinging && !holdsCatch_ && thing.boundingBox().intersects(hook_->boundingBox());
}

void FishHook::take(float reelStep) {
    holdsCatch_ = true;
    state_ = State::Reeling;
    reelStep_ = reelStep;
    playSoundLagan();
}

void FishHook::fishHookUpdate() {
    switch (state_) {
        case State::Swinging:
            swing();
            break;
        case State::Shooting:
            payOut();
            break;
        case State::Reeling:
            reelIn();
            break;
    }
    place();
}

void FishHook::swing() {
    angle_ += swingStep_;
    if (std::abs(angle_) >= kWidestSwing) swingStep_ = -swingStep_;
}

void FishHook::payOut() {
    // reelIn() leaves reelStep_ at 1, so the hook shoots out at full speed whatever it carried
    // before.
    length_ += reelStep_;
    const Vec2 at = hook_->position();
    if (at.x < 0 || at.x > kMiniGameSizeDevice.width || at.y < 0) state_ = State::Reeling;
}

void FishHook::reelIn() {
    length_ -= reelStep_;
    // The test is on height, not length: at 60 degrees the cosine is a half, so reeling ends at
    // about twice the resting length.
    if (hook_->position().y <= restHeight_) return;
    state_ = State::Swinging;
    reelStep_ = 1;
    holdsCatch_ = false;
    stopSoundLagan();
}

void FishHook::place() {
    line_->setScaleY(dynamicValue(length_));
    line_->setRotation(angle_);
    const Vec2 up(std::sin(toRadians(angle_)), std::cos(toRadians(angle_)));
    hook_->setPosition(line_->position() - up * line_->contentSize().height * line_->scaleY());
    hook_->setRotation(angle_);
}

void FishHook::playSoundLagan() {
    const auto play = [this](float) {
        audio::stopEffect(reelSound_);
        reelSound_ = audio::playEffect("sound/MiniGames/Fishing/lagan.mp3");
    };
    play(0);
    // Drops the timer of an earlier call, so that a restart after a pause leaves one timer
    // running.
    unschedule(kReelTimer);
    schedule(kReelTimer, kReelSoundSeconds, play);
}

void FishHook::stopSoundLagan() {
    audio::stopEffect(std::exchange(reelSound_, 0));
    unschedule(kReelTimer);
}

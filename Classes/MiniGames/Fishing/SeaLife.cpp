/*
 * Gives fish and shells one life cycle and lets bubbles rise on their own. A free catch runs its
 * live() each frame until it leaves or tryToBite() hooks it; then it follows the hook until
 * holdsCatch() turns false, and flies to the boat by actions. The last action sets Landed, and the
 * owner is expected to look for Landed and Gone and remove the catch. Bubbles remove themselves.
 */
#include "MiniGames/Fishing/SeaLife.h"

#include "MiniGames/Common/GameParts.h"

using namespace engine;
using namespace arcade;

namespace {

constexpr auto path = MiniGameUtil::getFishingPath;
constexpr int kFishKinds = 16;
constexpr float kSpecialSpeed = 2.1f;
constexpr int kShellFadeFrames = 90;

float drawTenths(int low, int high) {
    return createRandomInt(low, high) / 10.f;
}

Action tumbleTo(Vec2 place, float scale, float degrees) {
    return act::together(act::moveTo(1, place), act::scaleTo(1, scale), act::rotateBy(1, degrees));
}

}  // namespace

bool Catch::tryToBite(FishHook& hook, bool isPlaying) {
    if (state_ != State::Free || !isReadyToBite(isPlaying) || !hook.canTake(*this)) return false;
    state_ = State::Hooked;
    bite(hook);
    return true;
}

void Catch::playFrame(const FishHook& hook, const Flight& flight) {
    if (state_ == State::Free) return live();
    // An emptied hook means that reeling is done. fly() changes the state, so the flight starts
    // once.
    if (state_ == State::Hooked) hook.holdsCatch() ? setPosition(placeOn(hook.hook())) : fly(flight);
}

void Catch::fly(const Flight& flight) {
    state_ = State::Flying;
    setRotation(0);
    run(act::sequence(tumbleTo(flight.lift, 0.6f, 360), tumbleTo(flight.basket, scaleInBasket(), 480),
                      act::call([this] { state_ = State::Landed; })));
}

FishTag::FishTag(float seaLine) : kind_(createRandomInt(1, kFishKinds)) {
    setTexture(path(format("y%d.png", kind_)));
    setAnchor({0.3f, 0.5f});
    width_ = contentSize().width;
    const bool swimsLeft = createRandomInt(0, 9) < 5;
    speed_ = dynamicValue(1 + drawTenths(0, 10)) * (swimsLeft ? -1 : 1);
    setScaleX(swimsLeft ? 1 : -1);
    // Starts 1 to 1.5 widths outside, within the 2 widths at which live() gives a fish up, so no
    // fish leaves before it has swum in.
    const float beyondTheEdge = (1 + drawTenths(0, 5)) * width_;
    setPosition(swimsLeft ? kMiniGameSizeDevice.width + beyondTheEdge : -beyondTheEdge,
                createRandomInt(0.1f * kMiniGameSizeDevice.height, seaLine - 2 * contentSize().height));
}

void FishTag::makeSpecial() {
    const int look = createRandomInt(11, 12);
    isSpecial_ = true;
    // Keeps the direction and takes a speed just above the 2.0 that ordinary fish can reach. kind_
    // stays as drawn, so points and reeling speed still follow it.
    speed_ = std::copysign(dynamicValue(kSpecialSpeed), speed_);
    setTexture(path(format("y%d_1.png", look)));
    run(act::forever(flipThrough(path(format("y%d_%%d.png", look)), {1, 2, 3, 4}, 0.1f)));
}

void FishTag::live() {
    const float x = position().x + speed_;
    setPositionX(x);
    if (x < -2 * width_ || x > kMiniGameSizeDevice.width + 2 * width_) leave();
}

void FishTag::bite(FishHook& hook) {
    hook.take(isSmall() ? 1 : 0.5f);
    stopAllActions();
    // Undoes the mirroring of fish that swim right, so that the same quarter turn puts either sort
    // head up on the hook.
    setScaleX(1);
    setRotation(hook.angle() + 90);
}

Vec2 FishTag::placeOn(const Sprite& hook) const {
    return hook.position() - share(&hook, 0, 1);
}

ShellTag::ShellTag() : lifetime_(kFramesPerSecond * createRandomInt(4, 6)) {
    setTexture(path("beike1.png"));
    setPosition(designPoint(drawTenths(2, 8), Random::fraction() / 10) + Vec2(0, dynamicValue(25)));
    setOpacity(0);
    run(act::fadeIn(kShellFadeFrames * kFrameSeconds));
}

void ShellTag::live() {
    ++age_;
    // The steps are tied to exact ages, so age_ must grow by one a frame. The shell can be taken
    // from frame 90, when it is fully visible, up to the frame before lifetime_. A hooked shell no
    // longer gets here, so it neither fades nor leaves.
    if (age_ == kShellFadeFrames) run(act::forever(flipThrough(path("beike%d.png"), {1, 2, 3, 2, 1}, 0.5f)));
    if (age_ == lifetime_) run(act::fadeOut(kShellFadeFrames * kFrameSeconds));
    if (age_ == lifetime_ + kShellFadeFrames) leave();
}

bool ShellTag::isReadyToBite(bool isPlaying) const {
    return isPlaying && age_ >= kShellFadeFrames && age_ < lifetime_;
}

BubbleTag::BubbleTag(float seaLine) {
    setTexture(path("pao.png"));
    setScale(drawTenths(0, 10));
    const float height = contentSize().height;
    setPosition(drawTenths(2, 8) * kMiniGameSizeDevice.width, -height);
    const float rise = seaLine - dynamicValue(createRandomInt(30, 100));
    // Between 60 and 120 scaled units a second. Dividing the way by it gives the duration: 600
    // units at 90 a second take about 6.7 seconds.
    const float unitsPerSecond = dynamicValue(60) * (1 + drawTenths(0, 10));
    run(act::sequence(act::moveBy(rise / unitsPerSecond, {0, rise}), act::fadeOut(1), act::removeSelf()));
}

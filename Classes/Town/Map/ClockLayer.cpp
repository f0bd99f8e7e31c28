/*
 * Shows how far a time of day has run as a filling dial and a turning hand, with a picture chosen
 * from the game clock. Entering creates progress_, so whatever shows or sweeps a percentage has to
 * come after it. setTimePass and initWithTime both end in sweepTo, which moves fill and hand
 * together, lingers, and then removes the layer.
 */
#include "Town/Map/ClockLayer.h"

#include "Progress/GameDayService.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

KB_REGISTER_READER(ClockLayer);

namespace {

constexpr float kDegreesPerPercent = 3.6f;
constexpr float kSweepSeconds = 1;
constexpr float kLingerSeconds = 3;
constexpr int kProgressTag = 3;

GameDayService& gameClock() {
    return *GameDayService::getInstance();
}

/// A time of day that has no length shows as empty.
float percentageOf(float gameTime) {
    const float length = gameClock().getTimeOfCurrentTimeType();
    return length > 0 ? gameTime / length * 100 : 0;
}

Action shrink() {
    return act::scaleTo(0.5f, 0.01f);
}

}  // namespace

void ClockLayer::onEnter() {
    if (!takeFirstEntry()) return;
    progress_ =
        dial()->addChild(ProgressTimer::create(Sprite::create("Images/map/calendar/ui_clock_5.png")), 0, kProgressTag);
    progress_->setPosition(dial()->contentSize().center());
    setTitle();
    showPercentage(percentageOf(gameClock().getCurrentTime()));
    setContentSize(windowSize());
}

void ClockLayer::setTitle() {
    const int type = gameClock().getCurrentTimeType();
    // Pictures are numbered from 1, so type 0 loads ui_timebg_1.png. A type beyond kNight keeps
    // the picture already shown.
    if (type <= GameDayService::kNight)
        background()->setTexture(format("Images/map/calendar/ui_timebg_%d.png", type + 1));
}

void ClockLayer::setTimePass(float gameTime) {
    // Worked out before passTime, which may move on to a time of day with another length. With a
    // length of 200 and the dial at 25 percent, passing 100 gives 25 + 50 = 75.
    const float reached = percentage_ + percentageOf(gameTime);
    const bool timeOfDayChanged = gameClock().passTime(gameTime);
    sweepTo(reached, timeOfDayChanged ? shrink() : act::delay(0));
    if (timeOfDayChanged) changeTitle();
}

void ClockLayer::initWithTime(float fromPercentage, float toPercentage) {
    showPercentage(fromPercentage);
    sweepTo(toPercentage, act::call([this] { changeTimeTypeCallback(); }));
}

void ClockLayer::changeTimeTypeCallback() {
    // A clock that only shows a span keeps the picture that it opened with.
}

void ClockLayer::showPercentage(float percentage) {
    percentage_ = percentage;
    progress_->setPercentage(percentage);
    hand()->setRotation(percentage * kDegreesPerPercent);
}

void ClockLayer::sweepTo(float percentage, const Action& then) {
    progress_->run(act::sequence(act::progressTo(kSweepSeconds, percentage), then,
                                 act::after(kLingerSeconds, [this] { removeFromParent(); })));
    // By the difference, so that the hand never takes a short cut backwards.
    hand()->run(act::rotateBy(kSweepSeconds, (percentage - percentage_) * kDegreesPerPercent));
    percentage_ = percentage;
}

void ClockLayer::changeTitle() {
    // The 1.5 seconds are the dial's sweep of 1 and its shrink of 0.5, so the picture changes once
    // the dial has shrunk. It is back at full size after 2.5 seconds, well before the layer goes
    // at 4.5.
    background()->run(
        act::sequence(act::delay(1.5f), shrink(), act::call([this] { setTitle(); }), act::scaleTo(0.5f, 1)));
}

Sprite* ClockLayer::background() const {
    return childByTag(1)->childByTag(1)->childByTag<Sprite>(1);
}

Node* ClockLayer::dial() const {
    return childByTag(1)->childByTag(2);
}

Node* ClockLayer::hand() const {
    return dial()->childByTag(2);
}

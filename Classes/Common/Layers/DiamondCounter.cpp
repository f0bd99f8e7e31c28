/*
 * Shows the diamond balance as text and animates gains. An event leads, after a short wait, to a
 * comparison of the balance with the shown number; a gain sends up a "+n" label and a stream of
 * diamonds, and then the number counts up. The label's text is itself the record of what is shown,
 * so it is parsed back whenever a start value is needed.
 */
#include "Common/Layers/DiamondCounter.h"

#include "Common/Scenes/VXIAPScene.h"
#include "Progress/GameDiamondService.h"
#include "Progress/GameRewardService.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace kb {
namespace {

constexpr int kMostDiamonds = 30;
constexpr float kAppearSeconds = 0.6f;
constexpr float kFlightSeconds = 1.5f;
constexpr float kCountSeconds = 0.6f;
constexpr float kScatter = 25;
constexpr int kGainOrder = 100;
constexpr int kCountTag = 1;

int balance() {
    return GameDiamondService::getInstance()->getDiamondCount();
}

// An offset centred on zero: with a fraction from 0 to 1 it stays within 12.5 either way, before
// scaling.
float scatter() {
    return (Random::fraction() - 0.5f) * kScatter * sizeScale;
}

}  // namespace

// The bar's nodes are looked up once and kept as plain pointers, so they must stay in place as
// long as the counter is in use.
DiamondCounter* DiamondCounter::addTo(Node* bar, const std::string& flyLayout) {
    const auto counter = make<DiamondCounter>();
    counter->flyLayout_ = flyLayout;
    counter->panel_ = find(bar, "TopCenterPanel");
    counter->icon_ = find(bar, "ui_zsd_10");
    counter->source_ = find(bar, "creatDiamondPos");
    counter->value_ = find<Label>(bar, "diamondValue");
    counter->listen(kCreateDiamondAnimationEvent, [self = counter.get()](const std::any&) { self->createDiamond(); });
    loopTimeline(counter->icon_, flyLayout, "rotate");
    return bar->addChild(counter);
}

void DiamondCounter::onEnter() {
    // A count still running would overwrite the balance at its next step.
    stopAction(kCountTag);
    showValue(balance());
}

void DiamondCounter::createDiamond() {
    scheduleOnce("delayCreateDiamond", 0.3f, [this] { delayCreateDiamond(); });
}

void DiamondCounter::delayCreateDiamond() {
    const int gain = balance() - shownValue();
    if (gain <= 0) return;
    announceGain(gain);
    const int count = std::min(gain, kMostDiamonds);
    unschedule("diamonds");
    // The launches share 0.6 seconds whatever the gain: 12 diamonds come 0.05 seconds apart, while
    // a gain of 100 is capped at 30 diamonds, 0.02 seconds apart.
    schedule("diamonds", {.interval = kAppearSeconds / count, .repeat = count}, [this] { createDiamondCallback(); });
    // One flight lasts 0.3 + 0.7 + 0.5 = 1.5 seconds, so the number starts to move about when the
    // first diamonds land.
    scheduleOnce("refresh", kFlightSeconds, [this] { onRefreshDiamond(); });
}

void DiamondCounter::announceGain(int gain) {
    Label* label = panel_->addChild(Label::create(format("+%d", gain), "Fonts/TaiLeb.ttf", 24 * sizeScale), kGainOrder);
    label->setOutline(kBlack, std::trunc(sizeScale));
    label->setPosition(source_->position() + Vec2(0, 20));
    label->setScale(0.01f);
    label->run(act::scaleTo(0.3f, 1));
    label->run(act::sequence(act::delay(1), act::together(act::moveBy(0.5f, {0, 50 * sizeScale}), act::fadeOut(0.5f)),
                             act::delay(0.5f), act::removeSelf()));
}

void DiamondCounter::createDiamondCallback() {
    Node* diamond = panel_->addChild(KBCSLoader::createNode(flyLayout_));
    if (!diamond) return;
    loopTimeline(diamond, flyLayout_, "rotate");
    diamond->setOpacity(0);
    diamond->setPosition(source_->position() + Vec2{scatter(), scatter()});
    // The diamond is a child of the panel, so the icon's place must be expressed in the panel's
    // coordinates.
    const Vec2 target = panel_->toLocal(icon_->worldPosition());
    diamond->run(act::sequence(act::fadeIn(0.3f), act::delay(0.7f), act::moveTo(0.5f, target), act::removeSelf()));
}

void DiamondCounter::onRefreshDiamond() {
    // Both ends are fixed when the count starts. From 10 to 25, half way gives 17.5 and shows 17;
    // a lower balance counts down the same way.
    const act::Step count = [this, from = shownValue(), to = balance()](float progress) {
        showValue(static_cast<int>(from + static_cast<double>(to - from) * progress));
    };
    stopAction(kCountTag);
    run(act::tween(kCountSeconds, [count](Node&) { return count; }).tagged(kCountTag));
}

int DiamondCounter::shownValue() const {
    return std::atoi(value_->text().c_str());
}

void DiamondCounter::showValue(int value) {
    value_->setText(std::to_string(value));
}

}  // namespace kb

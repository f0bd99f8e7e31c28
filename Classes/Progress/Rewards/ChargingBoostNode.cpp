/*
 * Implements two battery buttons, one backed by a layout and one built in code, that share one
 * stored count of automatic openings. Either may open the platform's dialog by itself after it
 * appears, as long as the count allows. A click opens the dialog regardless of the count and
 * leaves it unchanged, but sets opened_, which holds back an automatic opening still to come.
 */
#include "Progress/Rewards/ChargingBoostNode.h"

#include "AppShell/Popups/PictureButton.h"
#include "Engine/Engine.h"
#include "Platform/Facades/QNSpread.h"
#include "Progress/Stored.h"

using namespace engine;

KB_REGISTER_READER(ChargingBoostNode);

namespace {

const Stored<int> kAutomaticOpenings{"ChargingBoostAutoTriggerTimes"};
constexpr float kAutoTriggerDelay = 0.8f;
constexpr float kRestScale = 0.8f;

bool isWorthOffering() {
    return QNSpread::isSupportChargingBoost() && !QNSpread::isChargingBoostOpen();
}

}  // namespace

bool ChargingBoostNode::getBoostAutoShow() {
    return isWorthOffering() && kAutomaticOpenings.get() < kAutoTriggeringTimes;
}

void ChargingBoostNode::onEnter() {
    if (!takeFirstEntry()) return;
    // The tag decides here, so a setAutoTigger made before the first entry is overwritten. One
    // made during the delay still counts, as checkAutoTigger looks at the flag again.
    autoTrigger_ = tag() != kQuietTag;
    setVisible(QNSpread::isSupportChargingBoost());
    if (!isVisible()) return;
    loopAnimation("repeatAnimation");
    if (autoTrigger_) scheduleOnce("checkAutoTigger", kAutoTriggerDelay, [this] { checkAutoTigger(); });
}

void ChargingBoostNode::checkAutoTigger() {
    if (!autoTrigger_ || opened_ || !getBoostAutoShow()) return;
    QNSpread::showChargingBoostAlert();
    kAutomaticOpenings.add(1);
}

void ChargingBoostNode::showChargingBoostDialog() {
    opened_ = true;
    QNSpread::showChargingBoostAlert();
}

namespace kb {

bool ChargingBoostNode::getBoostAutoShow() {
    // At 3 this is still true although no opening is left; only the next checkAutoTigger raises
    // the count to 4.
    return isWorthOffering() && kAutomaticOpenings.get() <= kAutoTriggeringTimes;
}

bool ChargingBoostNode::init(bool autoTrigger) {
    autoTrigger_ = autoTrigger;
    const auto button = createPictureButton("batteryButton", "extensions/adModule/chargeBoost/ui_battery_icon.png");
    button->setZoomsOnTouch(false);
    button->setOnClick([this] { showChargingBoostDialog(); });
    holder_ = addChild(Node::create());
    holder_->setContentSize(button->contentSize());
    holder_->setAnchor({0.5f, 0.5f});
    holder_->setScale(kRestScale);
    placeOnPanel(holder_, button, {0.5f, 0.5f});

    setVisible(QNSpread::isSupportChargingBoost());
    if (isWorthOffering()) {
        holder_->run(act::forever(act::sequence(act::scaleTo(0.1f, 1), act::scaleTo(0.1f, kRestScale), act::delay(1),
                                                act::rotateBy(0.5f, 360), act::delay(0.4f))));
    }
    return true;
}

void ChargingBoostNode::onEnterTransitionFinished() {
    // Clearing the flag limits the check to the first finished transition, even if the node enters
    // again.
    if (std::exchange(autoTrigger_, false) && isVisible()) checkAutoTigger();
}

void ChargingBoostNode::checkAutoTigger() {
    if (opened_ || QNSpread::isChargingBoostOpen()) return;
    // Counts of 0, 1 and 2 open the dialog and leave 3 stored; the next check opens nothing and
    // stores 4, where the minimum then holds it.
    const int openings = std::min(kAutomaticOpenings.get(), kAutoTriggeringTimes);
    if (openings < kAutoTriggeringTimes) showChargingBoostDialog();
    kAutomaticOpenings.set(openings + 1);
}

void ChargingBoostNode::showChargingBoostDialog() {
    opened_ = true;
    holder_->stopAllActions();
    // The loop may have been stopped in the middle of its turn.
    holder_->setRotation(0);
    QNSpread::showChargingBoostAlert();
}

}  // namespace kb

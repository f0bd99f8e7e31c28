/*
 * Starts the celebration and locks next and restart, then puts the web games and the charging
 * boost on offer. After the lock time a delayed action asks for the ad to be loaded and unlocks
 * both buttons.
 */
#include "Common/Layers/DisplayUILayer.h"

#include "AppShell/AppShell.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

KB_REGISTER_READER(DisplayUILayer);

constexpr float kLockedSeconds = 1;

DisplayUILayer::DisplayUILayer() {
    answerClicks({{"shareCallback", &DisplayUILayer::shareCallback}});
}

void DisplayUILayer::showDisplayLayer() {
    celebrate();
    setLeavingEnabled(false);
    run(act::after(kLockedSeconds, [this] {
        QNADManager::loadCB(kCBLocationDisplayScene, 0, {}, {});
        setLeavingEnabled(true);
    }));
    offerWebGames();
    offerChargingBoost();
}

void DisplayUILayer::setLeavingEnabled(bool enabled) {
    getNextButton()->setTouchEnabled(enabled);
    getRestartButton()->setTouchEnabled(enabled);
}

void DisplayUILayer::offerChargingBoost() {
    // Not every layout needs this button; without it there is nothing to show or bind.
    if (!findByName("ChargingButton")) return;
    setShown("ChargingButton", QNSpread::isSupportChargingBoost() && !QNSpread::isChargingBoostOpen());
    onClick("ChargingButton", [this] { chargeButtonClick(); });
}

void DisplayUILayer::chargeButtonClick() {
    // The button goes at once, without asking again whether the boost is open.
    QNSpread::openChargingBoostDirectly();
    setShown("ChargingButton", false);
}

void DisplayUILayer::shareCallback() {
    kb::playTouchSound();
}

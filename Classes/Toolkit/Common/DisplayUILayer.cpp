/*
 * Runs the celebration overlay: showDisplayLayer locks the two leaving buttons, starts the show
 * and then decides which extra offers appear. The layout's own buttons reach their methods by the
 * names bound in the constructor, while the charging button is wired each time the overlay is
 * shown.
 */
#include "Toolkit/Common/DisplayUILayer.h"

#include "AppShell/AppShell.h"
#include "Sdk/Config/AppConfig.h"
#include "Toolkit/Common/CelebrateParticlesLayer.h"
#include "Toolkit/Common/Effects.h"
#include "Toolkit/Common/MoreGames.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

KB_REGISTER_READER(DisplayUILayer);

constexpr float kLockedSeconds = 1;

DisplayUILayer::DisplayUILayer() {
    answerClicks({
        {"moreCallback", &DisplayUILayer::moreCallback},
        {"tzenqoCallback", &DisplayUILayer::tzenqoCallback},
        {"shareCallback", &DisplayUILayer::shareCallback},
    });
}

void DisplayUILayer::showDisplayLayer() {
    audio::playEffect("sound/crowd_happy.mp3");
    setLeavingEnabled(false);
    playAnimation("DisplayAct");
    // The lock set above is lifted only in this callback, in the same step that calls loadCB, so
    // neither button answers before that call.
    run(act::after(kLockedSeconds, [this] {
        QNADManager::loadCB(kCBLocationDisplayScene, 0, {}, {});
        setLeavingEnabled(true);
    }));
    auto* celebration = find<CelebrateParticlesLayer>("FileNode_celebrate");
    celebration->setVisible(true);
    celebration->play();
    offerWebGames();
    offerChargingBoost();
}

void DisplayUILayer::setLeavingEnabled(bool enabled) {
    getNextButton()->setTouchEnabled(enabled);
    getRestartButton()->setTouchEnabled(enabled);
}

void DisplayUILayer::offerWebGames() {
    const bool offered = AppConfig::getInstance()->getGameFunctionSettingBool("zenqoButton", false);
    setShown("Button_adplay", offered);
    if (offered) kb::addWebGameLetters(find("Button_adplay"), 0.8f, 0.8f);
}

void DisplayUILayer::offerChargingBoost() {
    // A layout may lack this button; without it there is nothing to show or wire.
    if (!findByName("ChargingButton")) return;
    setShown("ChargingButton", QNSpread::isSupportChargingBoost() && !QNSpread::isChargingBoostOpen());
    onClick("ChargingButton", [this] { chargeButtonClick(); });
}

void DisplayUILayer::chargeButtonClick() {
    QNSpread::openChargingBoostDirectly();
    // Hidden by hand, because the boost's state is read only when the overlay is shown.
    setShown("ChargingButton", false);
}

void DisplayUILayer::shareCallback() {
    // Only clicks: what sharing does is left to the scene.
    kb::playTouchSound();
}

void DisplayUILayer::moreCallback() {
    kb::playTouchSound();
    kb::showMoreGames();
}

void DisplayUILayer::tzenqoCallback() {
    kb::playTouchSound();
    QNSpread::openzenqoUrl();
}

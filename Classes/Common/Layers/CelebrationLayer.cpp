/*
 * Starts the cheer, the overlay's animation and the confetti together, and answers the buttons for
 * other games, which are bound by callback name in the constructor.
 */
#include "Common/Layers/CelebrationLayer.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/CelebrateParticlesLayer.h"
#include "Common/Layers/Effects.h"
#include "Common/Layers/MoreGames.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace kb {

CelebrationLayer::CelebrationLayer() {
    answerClicks({
        {"moreCallback", &CelebrationLayer::moreCallback},
        {"tzenqoCallback", &CelebrationLayer::tzenqoCallback},
    });
}

void CelebrationLayer::celebrate() {
    audio::playEffect("sound/crowd_happy.mp3");
    playAnimation("DisplayAct");
    auto* confetti = find<CelebrateParticlesLayer>("FileNode_celebrate");
    confetti->setVisible(true);
    // The confetti freezes itself whenever it enters, so it has to be started here, and celebrate
    // must run after that entry.
    confetti->play();
}

namespace {

bool isWebGamesSwitchOn() {
    // The second argument is the fallback: without the setting, no letters are added.
    return AppConfig::getInstance()->getGameFunctionSettingBool("zenqoButton", false);
}

}  // namespace

void CelebrationLayer::offerWebGames() {
    if (isWebGamesSwitchOn()) addWebGameLetters(find("Button_adplay"), 0.8f, 0.8f);
}

void CelebrationLayer::moreCallback() {
    playTouchSound();
    showMoreGames();
}

void CelebrationLayer::tzenqoCallback() {
    playTouchSound();
    QNSpread::openzenqoUrl();
}

}  // namespace kb

/*
 * Shows the finished figure with a celebration and the buttons for what comes next. The owner
 * calls `showDisplayLayer`, which picks one of two next buttons, plays the matching animation and
 * holds the button back while an interstitial is requested. What the button then does is up to the
 * owner, who sets its click handler.
 */
#include "Game/UICommon/DisplayInterface/DisplayInterface.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/CelebrateParticlesLayer.h"
#include "Common/Layers/Effects.h"
#include "Common/Layers/MoreGames.h"
#include "Game/Story.h"

using namespace engine;

namespace kb {

KB_REGISTER_READER(DisplayInterface);

namespace {

constexpr float kSecondsBeforeNext = 1;
constexpr int kStickerCorner = 2;

bool offersWebGames() {
    // The fallback is false, so the web games stay hidden unless the switch turns them on.
    return story::isSwitchedOn("zenqoButton", false);
}

}  // namespace

DisplayInterface::DisplayInterface() {
    answerClicks({
        {"moreCallback", &DisplayInterface::moreCallback},
        {"tzenqoCallback", &DisplayInterface::tzenqoCallback},
        {"shareCallback", &DisplayInterface::shareCallback},
    });
}

void DisplayInterface::onEnter() {
    setShown("Button_adplay", offersWebGames());
    setShown("Button_box", QNSpread::isCBHasMoreGames());
    QNADManager::showMCAdStickee(true, kStikeezLocationDisplayInterface, kStickerCorner);
}

void DisplayInterface::showDisplayLayer(bool nextAtTop) {
    Button* next = nextAtTop ? getTopNextButton() : getNextButton();
    // Without the chosen button nothing below happens: no animation, no celebration and no
    // interstitial.
    if (!next) return;
    story::setLocalizedPicture(next, nextAtTop ? "Images/ui/ui_xr_next.png" : "Images/ui/ui_nextbtn.png");
    // The layout has both next buttons, and the one not chosen is hidden here.
    setShown(nextAtTop ? "Button_next" : "Button_next_top", false);
    if (nextAtTop) setShown("AdPanel", false);
    if (!nextAtTop && offersWebGames()) addWebGameLetters(find("Button_adplay"), 0.8f, 0.8f);

    playAnimation(nextAtTop ? "next_top" : "DisplayAct");
    celebrate();
    // The button takes no touch for one second. This also gives the owner time to set its handler
    // after this call, and the interstitial is requested before the button wakes.
    next->setTouchEnabled(false);
    run(act::after(kSecondsBeforeNext, [this, next] {
        offerInterstitial();
        next->setTouchEnabled(true);
    }));
}

void DisplayInterface::celebrate() {
    SoundManager::getInstance()->playSound("sound/crowd_happy.mp3");
    auto* confetti = find<CelebrateParticlesLayer>("FileNode_celebrate");
    // The cheering has already begun, so a layout without confetti still has its sound.
    if (!confetti) return;
    confetti->setVisible(true);
    confetti->play();
}

void DisplayInterface::offerInterstitial() {
    const std::string token = QNAnalytics::getToken(TrackDisplayInterfaceInterstitial, story::currentLevel());
    QNADManager::loadCB(kCBLocationCDisplayInterface, 0, {}, {{0, token}});
}

void DisplayInterface::moreCallback() {
    playTouchSound();
    showMoreGames();
}

void DisplayInterface::tzenqoCallback() {
    playTouchSound();
    QNSpread::openzenqoUrl();
}

void DisplayInterface::shareCallback(Widget* button) {
    playTouchSound();
    // The parent is drawn with this layer in it, so the layer hides itself for the picture and its
    // buttons stay out of it.
    setVisible(false);
    const Ref<RenderTexture> picture = KBUIHelper::drawNodes({parent()}, contentSize(), kWhite);
    setVisible(true);
    // If no picture could be drawn, nothing is shared, but the layer is already visible again.
    if (picture) KBUIHelper::shareImage(picture, button);
}

}  // namespace kb

/*
 * Gives scenes a common base for video rewards, pop-ups and the ad bar. The scene registers itself
 * as gCurIAP, and while it is entered it listens for finished videos and shortcut offers. Results
 * of videos and reward games are passed on after a short delay to hooks that a derived scene can
 * override. Pop-ups are attached to the parent, so their buttons reach back through weak
 * callbacks.
 */
#include "Common/Scenes/VXIAPScene.h"

#include "AppShell/AppShell.h"
#include "AppShell/Popups/ShortcutOffer.h"
#include "AppShell/Popups/WarningPopLayer.h"
#include "AppShell/WeakListener.h"
#include "Common/Layers/MoreGames.h"
#include "Engine/Graphics/Sprite.h"
#include "Progress/CoinService.h"
#include "Progress/GameRewardService.h"
#include "Toolkit/Popups/CPPopLayer.h"

using namespace engine;

namespace {

constexpr int kAdBarOrder = 5;
constexpr int kPopupOrder = 1000;
constexpr float kCallbackDelay = 0.1f;
constexpr float kShortcutDelay = 0.5f;
constexpr const char* kShortcutTimer = "showAddToShortcut";

}  // namespace

VXIAPScene::~VXIAPScene() {
    // A newer scene may have taken the pointer already, and it must then stay.
    if (gCurIAP == this) gCurIAP = nullptr;
}

bool VXIAPScene::init() {
    if (!VXKeyPadScence::init()) return false;
    const Size window = windowSize();
    // The layer covers the window without the safe areas at top and bottom: 800 high with 40 and
    // 20 gives 740.
    setContentSize({window.width, window.height - QNSpread::getSafeAreaTop() - QNSpread::getSafeAreaBottom()});
    setPlacedByCorner(false);
    setAnchor({0.5f, 0.5f});
    setPosition(window.center());
    Texture::dropUnused();
    gCurIAP = this;
    adBarLayer_ = Layer::create();
    adHeight_ = QNAD::getAdHeight();
    return true;
}

void VXIAPScene::onEnter() {
    // Claimed again on each entry, because a scene created since then has put itself here in its
    // init.
    gCurIAP = this;
    EventBus& events = director().events();
    videoFinishedListener_ = events.subscribe(kWatchVideoFinishedEvent, [this](auto&) { onWatchVideoFinishedEvent(); });
    shortcutListener_ = events.subscribe(kOfferShortcutEvent, [this](auto&) { willShowAddToShortcut(); });
}

void VXIAPScene::onExit() {
    videoFinishedListener_ = shortcutListener_ = nullptr;
    // Drops an offer that is still waiting, so it can't open after the scene has left.
    unschedule(kShortcutTimer);
}

void VXIAPScene::onWatchVideoFinishedEvent() {
    using enum GameRewardService::RewardType;
    const auto reward = GameRewardService::getInstance()->getCurrentRewardType();
    // A daily bonus posts both events, diamonds only the first, and an unlock calls the hook
    // instead.
    if (reward == Diamonds || reward == DailyBonus) director().events().post(kCreateDiamondAnimationEvent);
    if (reward == DailyBonus) director().events().post(kDailyBonusVideoEvent);
    if (reward == Unlock) videoUnlockToolBegan();
}

void VXIAPScene::receivedRewardFromBee7(int coins) {
    CoinService::getInstance()->addCoins(coins);
}

void VXIAPScene::didCloseRewardFromBee7(int coins) {
    scheduleOnce("didCloseRewardFromBee7TypeNext", kCallbackDelay, [=, this] { didCloseRewardFromBee7Next(coins); });
}

void VXIAPScene::receivedRewardFromWebGameSuccessorFail(bool succeeded, int coins) {
    CoinService::getInstance()->addCoins(coins);
    scheduleOnce("didCloseRewardFromWebGameTypeNext", kCallbackDelay,
                 [=, this] { receivedRewardFromWebGameNext(succeeded, coins); });
}

void VXIAPScene::videoDismiss(int type) {
    scheduleOnce("videoDismissTypeNext", kCallbackDelay, [=, this] {
        // The notification goes out before the hook, so its listeners are called before the dialog
        // opens.
        director().notifications().post("VIDEO_FINISHED_NEED_REFRESH_COINS");
        videoDismissNext(type);
    });
}

void VXIAPScene::videoDismissNext(int) {
    // Created before the earlier dialog is closed, so a failure here leaves that one in place.
    const auto dialog = WarningPopLayer::create();
    if (!dialog) return;
    popLayerClose();  // Its buttons close the latest dialog only, so an earlier one would stay for good.
    dialog->setVideoTitle();
    for (ControlButton* button : {dialog->getCancleButton(), dialog->getOKButton()}) {
        button->setOnClick(whileAlive(&VXIAPScene::popLayerClose));
    }
    videoPopup_ = showPopup(dialog);
}

void VXIAPScene::popLayerClose() {
    // The member is emptied before hiding, so a second call finds nothing to close.
    if (const Popup popup = std::exchange(videoPopup_, {})) popup->hide(true, true);
}

void VXIAPScene::willShowAddToShortcut() {
    if (!shortcutPopup_) scheduleOnce(kShortcutTimer, kShortcutDelay, [this] { showAddToShortcut(); });
}

void VXIAPScene::showAddToShortcut() {
    // Checked again because the offer may have been opened during the delay.
    if (shortcutPopup_) return;
    const auto offer =
        createShortcutOffer(whileAlive(&VXIAPScene::addToShortcut), whileAlive(&VXIAPScene::closeAddToShortcut));
    if (!offer) return;
    shortcutPopup_ = showPopup(offer);
    QNAD::pauseNativeAD();
}

void VXIAPScene::addToShortcut() {
    QNSpread::addToScreen();
    closeAddToShortcut();
}

void VXIAPScene::closeAddToShortcut() {
    const Popup popup = std::exchange(shortcutPopup_, {});
    // A repeated call ends here, so the ads are resumed once for each offer that is closed.
    if (!popup) return;
    popup->hide(true, true);
    QNAD::resumeNativeAD();
}

VXIAPScene::Popup VXIAPScene::showPopup(const Ref<Node>& content) {
    // Without a parent there is nothing to hold the pop-up, and the result is empty.
    if (!parent()) return {};
    const auto popup = PictorDraw::CPPopUpPopLayer::create(contentSize().width, contentSize().height);
    popup->setSubNode(content);
    popup->setAnchor({0, 0});
    parent()->addChild(popup, kPopupOrder)->show(true);
    return popup.get();
}

// The pop-ups belong to this layer's parent, so they may outlive the layer.
std::function<void()> VXIAPScene::whileAlive(void (VXIAPScene::*operation)()) {
    // Holds the scene weakly: once it is gone, a tap on a button does nothing.
    return [scene = WeakRef<VXIAPScene>(this), operation] {
        if (scene) (scene.get()->*operation)();
    };
}

void VXIAPScene::showMoregamesLayer() {
    kb::showMoreGames("The Free Apps have not been loaded. Please try again later!", "Loading More Free Apps...");
}

void VXIAPScene::addAdBarLayer() {
    // The parent check on the bar keeps a second call from adding it twice.
    if (parent() && !adBarLayer_->parent()) parent()->addChild(adBarLayer_, kAdBarOrder);
}

void VXIAPScene::closeDailyBonus() {
    director().notifications().post("DAILYBONUS_FINISHED");
}

Ref<Node> VXIAPScene::creatPicNum(int number) {
    const auto row = Node::create();
    // Zero and negative numbers give an empty row, not a null one.
    const std::string digits = number > 0 ? std::to_string(number) : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        const auto digit = Sprite::create(format("extensions/adModule/dropPublic/ui_level_%c.png", digits[i]));
        // Centers the row on its origin: three digits 20 wide stand at -20, 0 and 20. A digit
        // without a picture leaves its slot empty.
        if (digit) row->addChild(digit)->setPositionX(digit->contentSize().width * (i + 0.5f - digits.size() / 2.f));
    }
    return row;
}

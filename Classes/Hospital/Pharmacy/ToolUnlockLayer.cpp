/*
 * Opens and closes the pop-up, and asks once a second while it is open whether a video is ready,
 * since that can change under the player's eyes. `show` and `hide` share the flag `open_`, and the
 * timer runs between them.
 */
#include "Hospital/Pharmacy/ToolUnlockLayer.h"

#include "AppShell/AppShell.h"
#include "Progress/GameRewardService.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

KB_REGISTER_READER(ToolUnlockLayer);

constexpr float kVideoCheckSeconds = 1;

// The price is joined straight to the text, so the text brings its own space: "Unlock for " and 30
// give "Unlock for 30".
void ToolUnlockLayer::setDiamondOffer(const std::string& text, int price, const std::string& icon) {
    find<Label>("offerText")->setText(text + std::to_string(price));
    find<Sprite>("offerIcon")->setTexture(icon);
}

void ToolUnlockLayer::setToolIcon(const std::string& icon) {
    find<Sprite>("toolIcon")->setTexture(icon);
}

void ToolUnlockLayer::show() {
    open_ = true;
    setVisible(true);
    resumeListeners(true);
    playAnimation("show");
    refreshVideoOffer();
    schedule("refreshVideoOffer", kVideoCheckSeconds, [this] { refreshVideoOffer(); });
}

void ToolUnlockLayer::hide() {
    if (!std::exchange(open_, false)) return;
    unschedule("refreshVideoOffer");
    pauseListeners(true);
    // The flag is read when the animation ends, so a `show` in the meantime keeps the layer
    // visible.
    playAnimation("hide", [this] { setVisible(open_); });
}

void ToolUnlockLayer::refreshVideoOffer() {
    const bool ready = QNSpread::isVideoOnlyReady();
    setShown("unlockByVideo", ready);
    getGiftButton()->setPosition(find(ready ? "giftBesideVideo" : "giftAlone")->position());
}

void ToolUnlockLayer::videoCallback() {
    kb::playTouchSound();
    GameRewardService::getInstance()->requestReward(GameRewardService::RewardType::Unlock,
                                                    GameRewardService::ChannelType::VideoOnly, "UnlockTool");
}

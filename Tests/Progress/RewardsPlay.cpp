#include "Tests/Progress/RewardsPlay.h"

#include "Common/Rewards/ChestBonusScene.h"
#include "Progress/DailyBonusService.h"
#include "Progress/Rewards/ChargingBoostNode.h"
#include "Progress/Rewards/GiftBoxLayer.h"
#include "Tests/Driver/Driver.h"

using namespace driver;

namespace play {

int winGiftBox() {
    // A key hides in one of three boxes, and a miss shows it in the next: a fourth try means the game cannot be won.
    constexpr int kMostTaps = 3;
    const engine::Ref<GiftBoxLayer> game = &waitFor<GiftBoxLayer>();
    engine::Node* done = game->findByName("doneButton");
    engine::Node* retry = game->findByName("retryButton");
    for (int taps = 1; taps <= kMostTaps; ++taps) {
        waitUntil([&] { return game->isWaitingForTap(); }, "the boxes to stop");
        tap(game->findByName("giftBox1")->findByName("box"));
        waitUntil([&] { return isOnScreen(done) || isOnScreen(retry); }, "the gift box's result");
        if (isOnScreen(retry)) {
            tap(retry);
            continue;
        }
        tap(done);
        waitUntil([&] { return !game->isVisible(); }, "the gift box to close");
        return taps;
    }
    fail(engine::format("the gift box was not won in %d taps", kMostTaps));
}

void claimChest(bool withVideos) {
    waitFor<ChestBonusScene>();
    const std::vector<const char*> buttons =
        withVideos ? std::vector{"chestWatch", "chestDouble", "chestClaim"} : std::vector{"chestClaim"};
    for (const char* button : buttons) tap(button);
    waitUntil([] { return !find<ChestBonusScene>(); }, "the chest to close");
}

bool isDailyBonusOffered() {
    return DailyBonusServiceAux::getHaveDailyBonus() && !DailyBonusServiceAux::getDailyBonusAlertNodeHasBeenShowed() &&
           !ChargingBoostNode::getBoostAutoShow();
}

void declineDailyBonus() {
    DailyBonusNode& popup = waitFor<DailyBonusNode>();
    // The board grows out of the middle: a finger put on its corner button at once is left behind as the button
    // moves away, and lifts off beside it.
    waitUntilStill(popup.getCanceButton());
    tap(popup.getCanceButton());
    waitUntil([] { return !find<DailyBonusNode>(); }, "the daily bonus to close");
}

}  // namespace play

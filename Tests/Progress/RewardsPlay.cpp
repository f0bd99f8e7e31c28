#include "Tests/Progress/RewardsPlay.h"

#include "Common/Rewards/ChestBonusScene.h"
#include "Progress/DailyBonusService.h"
#include "Progress/Rewards/GiftBoxLayer.h"
#include "Tests/Driver/Driver.h"

using namespace driver;

namespace play {

int winGiftBox() {
    const engine::Ref<GiftBoxLayer> game = &waitFor<GiftBoxLayer>();
    engine::Node* done = game->findByName("doneButton");
    engine::Node* retry = game->findByName("retryButton");
    int taps = 0;
    do {
        if (taps++ > 0) tap(retry);
        waitUntil([&] { return game->isWaitingForTap(); }, "the boxes to stop");
        tap(game->findByName("giftBox1")->findByName("box"));
        waitUntil([&] { return isOnScreen(done) || isOnScreen(retry); }, "the gift box's result");
    } while (!done->isVisible());
    tap(done);
    waitUntil([&] { return !game->isVisible(); }, "the gift box to close");
    return taps;
}

void claimChest() {
    waitFor<ChestBonusScene>();
    waitUntil([] { return isOnScreen("chestWatch") || isOnScreen("chestDouble") || isOnScreen("chestClaim"); },
              "the chest");
    if (isOnScreen("chestWatch")) tap("chestWatch");
    waitUntil([] { return isOnScreen("chestDouble") || isOnScreen("chestClaim"); }, "the chest's prize");
    if (isOnScreen("chestDouble")) tap("chestDouble");
    tap("chestClaim");
    waitUntil([] { return !find<ChestBonusScene>(); }, "the chest to close");
}

void declineDailyBonus() {
    auto* popup = find<DailyBonusNode>();
    if (!popup) return;
    wait(0.5f);
    tap(popup->getCanceButton());
    waitUntil([] { return !find<DailyBonusNode>(); }, "the daily bonus to close");
}

}  // namespace play

/*
 * Turns the end of a rewarded video into diamonds and an engine event. videoDismiss chooses the
 * payout from the reward type that GameRewardService holds at that moment, pay credits it, and
 * announce tells listeners a little later. The Bee7 path posts its amount straight away and
 * credits nothing here.
 */
#include "AppShell/Bridge/JSBCommonFunctions.h"

#include "Engine/Engine.h"
#include "Progress/GameDiamondService.h"
#include "Progress/GameRewardService.h"

using namespace engine;

namespace {

constexpr int kDiamondsForWholeVideo = 30;
constexpr int kDiamondsForSkippedVideo = 5;
constexpr float kEventDelay = 0.3f;

}  // namespace

JSBCommonFunctions* JSBCommonFunctions::getInstance() {
    static JSBCommonFunctions instance;
    return &instance;
}

void JSBCommonFunctions::videoDismiss(int kind) {
    if (kind != kVideoFinished && kind != kVideoSkipped) return;
    using enum GameRewardService::RewardType;
    switch (GameRewardService::getInstance()->getCurrentRewardType()) {
        case Diamonds:
        case DailyBonus:
            return pay(kind == kVideoFinished ? kDiamondsForWholeVideo : kDiamondsForSkippedVideo);
        case Unlock:
        case NextRoom:
            // Nothing is credited for these two types, so the event carries 0.
            return announce(0);
        default:
            return;
    }
}

void JSBCommonFunctions::didCloseRewardFromBee7(int amount) {
    director().events().post(kReceivedRewardFromBee7Event, amount);
}

void JSBCommonFunctions::pay(int diamonds) {
    // The event depends on addDiamond returning true, so a payout that was turned down is not
    // announced.
    if (GameDiamondService::getInstance()->addDiamond(diamonds)) announce(diamonds);
}

void JSBCommonFunctions::announce(int diamonds) {
    director().scheduler().scheduleOnce(this, kWatchVideoFinishedEvent, kEventDelay,
                                        [diamonds] { director().events().post(kWatchVideoFinishedEvent, diamonds); });
}

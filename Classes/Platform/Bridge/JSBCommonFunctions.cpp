/*
 * Turns the end of a video into a reward: videoDismiss checks how it ended, asks the delegate what
 * it was for, then goes through pay or straight to announce. Pay announces only what the balance
 * took. Announce posts the event after 0.3 seconds, through the director's scheduler.
 */
#include "Platform/Bridge/JSBCommonFunctions.h"

#include "Engine/Engine.h"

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
    if (!delegate_ || (kind != kVideoFinished && kind != kVideoSkipped)) return;
    switch (delegate_->videoReward()) {
        case VideoReward::Diamonds:
            // A whole video pays 30, a skipped one 5.
            return pay(kind == kVideoFinished ? kDiamondsForWholeVideo : kDiamondsForSkippedVideo);
        case VideoReward::Unlock:
            // An unlock is announced for a skipped video too. It bypasses pay, as no diamonds
            // change hands.
            return announce(0);
        case VideoReward::Nothing:
            return;
    }
}

void JSBCommonFunctions::didCloseRewardFromBee7(int amount) {
    // Posted at once, unlike the delayed event of announce.
    director().events().post(kReceivedRewardFromBee7Event, amount);
}

void JSBCommonFunctions::pay(int diamonds) {
    if (delegate_ && delegate_->addDiamonds(diamonds)) announce(diamonds);
}

void JSBCommonFunctions::announce(int diamonds) {
    director().scheduler().scheduleOnce(this, kWatchVideoFinishedEvent, kEventDelay,
                                        [diamonds] { director().events().post(kWatchVideoFinishedEvent, diamonds); });
}

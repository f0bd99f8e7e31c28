/*
 * Shows the held app at once, or a start interstitial after its delay, when doShow uses whatever
 * app is held by then.
 */
#include "Sdk/Promotion/Showers.h"

#include "Sdk/Network/Schedule.h"

namespace tollan {

void ScreenShower::show() {
    const AppScreenItem item = getAppScreenItem();
    if (item.getFrame() != FrameType::StartInterstitial || item.getStartFullDelayTime() == 0) return doShow();
    Schedule::getInstance()->scheduleOnce([this] { doShow(); }, item.getStartFullDelayTime(), "ScreenShowerDoShow");
}

}  // namespace tollan

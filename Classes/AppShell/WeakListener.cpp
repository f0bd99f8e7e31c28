#include "AppShell/WeakListener.h"

#include "AppShell/AppShell.h"
#include "Toolkit/Base/Utilities.h"

using namespace engine;

namespace {

constexpr const char* kCheckCountKey = "_PROJ_INIT_ON_START_NUM_";
constexpr int kLastCheck = 30;
/// The offer comes when this many checks have run before, and again every ten checks after that.
constexpr int kChecksBeforeFirstOffer = 2;
constexpr int kChecksBetweenOffers = 10;

/// Counted from the stored number as it stands, a negative one too.
bool isOfferDue(int earlierChecks) {
    return (static_cast<long long>(earlierChecks) - kChecksBeforeFirstOffer) % kChecksBetweenOffers == 0;
}

}  // namespace

WeakListener::~WeakListener() {
    director().scheduler().unscheduleAll(this);
}

void WeakListener::checkAndShowAddToShortcut() {
    director().scheduler().scheduleOnce(this, "shortcut", 0.3f, doCheckAndShowAddToShortcut);
}

void WeakListener::refreshSoon() {
    director().scheduler().scheduleOnce(this, "config", 0.4f, doRefreshConfig);
    director().scheduler().scheduleOnce(this, "analytics", 0.1f, doRefreshAnayticsUserInfo);
}

bool WeakListener::checkAppIsInstall(const CustomCBData& banner) {
    return QNSpread::isAppInstalled(banner.bundleId);
}

void WeakListener::doCheckAndShowAddToShortcut() {
    const int earlierChecks = Value(kb::Utilities::localStorageGetItem(kCheckCountKey)).asInt();
    if (earlierChecks >= kLastCheck) return;
    kb::Utilities::localStorageSetItem(kCheckCountKey, std::to_string(earlierChecks + 1));
    const bool added = QNSpread::didAddToScreen();
    if (!added && isOfferDue(earlierChecks)) director().events().post(kOfferShortcutEvent);
    director().events().post(added ? kHideShortcutButtonEvent : kShowShortcutButtonEvent);
}

void WeakListener::doRefreshConfig() {
    // The configuration fetches itself; the return leaves it as it is.
}

void WeakListener::doRefreshAnayticsUserInfo() {
    GameAnalyticsService::getInstance()->refreshUserInfo();
}

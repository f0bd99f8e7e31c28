#include "AppShell/WeakListener.h"

#include "AppShell/AppShell.h"
#include "Toolkit/Base/Utilities.h"

using namespace engine;

namespace {

constexpr const char* kCheckCountKey = "_PROJ_INIT_ON_START_NUM_";
constexpr int kLastCheck = 30;
constexpr int kFirstOffer = 3;
constexpr int kChecksBetweenOffers = 10;

}  // namespace

WeakListener::~WeakListener() {
    director().scheduler().unscheduleAll(this);
}

void WeakListener::checkAndShowAddToShortcut() {
    director().scheduler().scheduleOnce(this, "shortcut", 0.3f, doCheckAndShowAddToShortcut);
}

void WeakListener::refreshSoon() {
    director().scheduler().scheduleOnce(this, "analytics", 0.1f, doRefreshAnayticsUserInfo);
}

bool WeakListener::checkAppIsInstall(const CustomCBData& banner) {
    return QNSpread::isAppInstalled(banner.bundleId);
}

void WeakListener::doCheckAndShowAddToShortcut() {
    const int earlierChecks = Value(kb::Utilities::localStorageGetItem(kCheckCountKey)).asInt();
    if (earlierChecks >= kLastCheck) return;
    const int check = earlierChecks + 1;
    kb::Utilities::localStorageSetItem(kCheckCountKey, std::to_string(check));
    const bool added = QNSpread::didAddToScreen();
    if (!added && check % kChecksBetweenOffers == kFirstOffer) director().events().post(kOfferShortcutEvent);
    director().events().post(added ? kHideShortcutButtonEvent : kShowShortcutButtonEvent);
}

void WeakListener::doRefreshAnayticsUserInfo() {
    GameAnalyticsService::getInstance()->refreshUserInfo();
}

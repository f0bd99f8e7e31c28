#include "Sdk/Promotion/AppManager.h"

namespace tollan {
namespace {

constexpr const char* kInitFirstLoad = "TollanInitFirstLoad";
constexpr const char* kMoreTimer = "requestMore";
constexpr const char* kStickeeTimer = "checkAndShowStickee";
constexpr float kStickeeWait = 1;

/// How a show or a click of an app is described to the server.
struct Appearance {
    Mode mode;
    float method;
    FrameType frame = FrameType::Plain;
};

template <class Item>
float methodOf() {
    return AppMethodManager<Item>::getInstance()->getMethod();
}

Appearance appearanceOf(const AppScreenItem& item) {
    return {item.frame == FrameType::StartInterstitial ? Mode::ScreenFull : Mode::Screen, methodOf<AppScreenItem>(),
            item.frame};
}

Appearance appearanceOf(const AppStickeeItem&) {
    return {Mode::Stickee, methodOf<AppStickeeItem>()};
}

Appearance appearanceOf(const AppAlertItem& item) {
    return {item.usingInBanner ? Mode::Banner : Mode::Popup, methodOf<AppAlertItem>()};
}

// The list has no method of its own; the server expects the sticky banner's.
Appearance appearanceOf(const AppMoreItem&) {
    return {Mode::More, methodOf<AppStickeeItem>()};
}

template <class Event, class Item>
Event eventOf(const Item& item) {
    const Appearance appearance = appearanceOf(item);
    Event event;
    event.fillFromDevice();
    event.targetPackage = item.package;
    event.time = TimeManager::getInstance()->getClientTime();
    event.mode = appearance.mode;
    event.method = appearance.method;
    event.frame = appearance.frame;
    return event;
}

template <class Item>
void recordShow(const Item& item) {
    TrackManager::getInstance()->trackShow(eventOf<TracedItemShowSingle>(item));
    if (item.storeJumpAction == StoreJumpAction::InApp) device().preloadStoreURL(item.package, item.storeURL);
}

template <class Item>
void recordClick(const Item& item) {
    TrackManager::getInstance()->trackClick(eventOf<TracedItemClickSingle>(item));
}

void openStore(const PromotedApp& app) {
    device().openStoreURL(app.package, app.storeURL, app.storeJumpAction);
}

void addNothing(TracedRequest&) {}

}  // namespace

AppManager::AppManager()
    : screens_([this](const GroupValues& group, GroupSource) { setStartFullShowMode(group.startFullShowMode); }),
      stickees_([this](const GroupValues& group, GroupSource source) {
          if (source != GroupSource::Start) return;
          stickeeSwitchTime_ = group.switchTime;
          checkAndShowStickee();
      }),
      alerts_([this](const GroupValues&, GroupSource) { alertDataResponded_.call(); }) {}

void AppManager::startInit() {
    if (!settings().getBoolForKey(kInitFirstLoad, true)) return finishInit();
    requestUntilAnswered(&WebManager::sendInitRequest, "requestInit", addNothing, [this](const RespondItem&) {
        settings().setBoolForKey(kInitFirstLoad, false);
        finishInit();
    });
}

void AppManager::finishInit() {
    std::unique_lock lock(initMutex_);
    initFinished_ = true;
    const auto pending = std::exchange(pendingRequests_, {});
    lock.unlock();
    for (const auto& [name, request] : pending) afterInit(name, request);
}

void AppManager::afterInit(std::string_view name, const std::function<void()>& request) {
    if (std::lock_guard lock(initMutex_); !initFinished_) {
        std::erase_if(pendingRequests_, [&](const auto& pending) { return pending.first == name; });
        pendingRequests_.emplace_back(name, request);
        return;
    }
    TrackManager::getInstance()->start();
    request();
}

void AppManager::setAppIsPresented(const AppScreenItem& item) {
    screens_.markPresented(item);
    recordShow(item);
}

void AppManager::setAppIsClicked(const AppScreenItem& item) {
    screens_.markClicked(item);
    recordClick(item);
    openStore(item);
}

void AppManager::startAutoShowStickeeApp() {
    if (!autoShowStickee_.exchange(true)) checkAndShowStickee();
}

void AppManager::stopAutoShowStickeeApp() {
    if (!autoShowStickee_.exchange(false)) return;
    Schedule::getInstance()->unschedule(kStickeeTimer);
    stickeeWillClose_.call();
}

void AppManager::checkAndShowStickee() {
    if (!autoShowStickee_ || !stickees_.wasReceived()) return;
    Schedule::getInstance()->unschedule(kStickeeTimer);
    const AppStickeeItem item = stickees_.current();
    if (const auto display = stickeeWillDisplay_.get(); display && item.exists()) {
        stickees_.markPresented(item);
        recordShow(item);
        display(item);
        // Another thread may have stopped the rotation, and hidden the view, just before it was shown.
        if (!autoShowStickee_) return stickeeWillClose_.call();
    }
    const float wait = item.exists() ? stickeeSwitchTime_.load() : kStickeeWait;
    if (wait > 0) Schedule::getInstance()->scheduleOnce([this] { checkAndShowStickee(); }, wait, kStickeeTimer);
}

void AppManager::setAppIsClicked(const AppStickeeItem& item) {
    stickees_.markClicked(item);
    recordClick(item);
    checkAndShowStickee();
    openStore(item);
}

void AppManager::setAppIsPresented(const AppAlertItem& item, bool consume) {
    lastPresentedAlert_.set(item);
    if (consume || !item.usingInBanner) alerts_.markPresented(item);
    recordShow(item);
}

void AppManager::setAppIsClicked(const AppAlertItem& item) {
    if (!item.usingInBanner) alerts_.markClicked(item);
    recordClick(item);
    openStore(item);
}

void AppManager::startMore() {
    afterInit(kMoreTimer, [this] { requestMore(); });
}

void AppManager::requestMore() {
    requestUntilAnswered(&WebManager::sendMoreRequest, kMoreTimer, addNothing, [this](const RespondItemMore& reply) {
        TimeManager::getInstance()->setServerTime(reply.time);
        // The list never restarts; its interval is the alerts'.
        TimeManager::getInstance()->setRestartTimeInterval(AlertKind::kRestartName,
                                                           static_cast<float>(reply.restartInterval));
        if (reply.apps.empty()) return;
        moreItems_.set(tagged(reply.apps));
        TrackManager::getInstance()->setInterval(static_cast<float>(reply.trackInterval));
    });
}

std::vector<AppMoreItem> AppManager::getSortedMoreItems() const {
    std::multimap<int, AppMoreItem> byClicks;
    for (const AppMoreItem& item : moreItems_.get())
        byClicks.emplace(AppMethodManager<AppMoreItem>::getInstance()->appClickTimes(item), item);
    std::vector<AppMoreItem> sorted;
    for (const auto& [clicks, item] : byClicks) sorted.push_back(item);
    return sorted;
}

void AppManager::setMoreItemsIsPresented(const std::vector<AppMoreItem>& items) {
    TracedItemShowGroup shows;
    for (const AppMoreItem& item : items) shows.items.push_back(eventOf<TracedItemShowSingle>(item));
    TrackManager::getInstance()->trackShow(shows);
    requestMore();
}

void AppManager::setAppIsClicked(const AppMoreItem& item) {
    AppMethodManager<AppMoreItem>::getInstance()->appOnClick(item);
    recordClick(item);
    device().openStoreURL(item.package, item.storeURL, StoreJumpAction::OpenStore);
}

}  // namespace tollan

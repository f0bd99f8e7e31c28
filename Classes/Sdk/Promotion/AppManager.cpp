#include "Sdk/Promotion/AppManager.h"

namespace tollan {
namespace {

constexpr const char* kInitFirstLoad = "TollanInitFirstLoad";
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
    return {item.getFrame() == FrameType::StartInterstitial ? Mode::ScreenFull : Mode::Screen,
            methodOf<AppScreenItem>(), item.getFrame()};
}

Appearance appearanceOf(const AppStickeeItem&) {
    return {Mode::Stickee, methodOf<AppStickeeItem>()};
}

Appearance appearanceOf(const AppAlertItem& item) {
    return {item.getUsingInBanner() ? Mode::Banner : Mode::Popup, methodOf<AppAlertItem>()};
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
    event.setTargetPackage(item.getPackage());
    event.setTime(TimeManager::getInstance()->getClientTime());
    event.setMode(appearance.mode);
    event.setMethod(appearance.method);
    event.setFrame(appearance.frame);
    return event;
}

template <class Item>
void recordShow(const Item& item) {
    TrackManager::getInstance()->trackShow(eventOf<TracedItemShowSingle>(item));
    if (item.getStoreJumpAction() == StoreJumpAction::InApp)
        device().preloadStoreURL(item.getPackage(), item.getStoreURL());
}

template <class Item>
void recordClick(const Item& item) {
    TrackManager::getInstance()->trackClick(eventOf<TracedItemClickSingle>(item));
}

void openStore(const PromotedApp& app) {
    device().openStoreURL(app.getPackage(), app.getStoreURL(), app.getStoreJumpAction());
}

void addNothing(TracedRequest&) {}

}  // namespace

AppManager::AppManager()
    : screens_([this](const GroupValues& group, GroupSource) { setStartFullShowMode(group.getStartFullShowMode()); }),
      stickees_([this](const GroupValues& group, GroupSource source) {
          if (source != GroupSource::Start) return;
          stickeeSwitchTime = group.getSwitchTime();
          checkAndShowStickee();
      }),
      alerts_([this](const GroupValues&, GroupSource) { alertDataRespondCallback.call(); }) {}

void AppManager::startInit() {
    if (!settings().getBoolForKey(kInitFirstLoad, true)) return finishInit();
    requestUntilAnswered(&WebManager::sendInitRequest, "requestInit", kStartRetryInterval, addNothing,
                         [this](const RespondItem&) {
                             settings().setBoolForKey(kInitFirstLoad, false);
                             finishInit();
                         });
}

void AppManager::finishInit() {
    std::unique_lock lock(initMutex_);
    initFinished = true;
    lock.unlock();
    for (Pending* pending : {&screenPending, &stickeePending, &alertPending, &morePending}) {
        if (*pending) afterInit(*pending, *pending);
    }
}

void AppManager::afterInit(Pending& pending, const std::function<void()>& request) {
    if (std::lock_guard lock(initMutex_); !initFinished) {
        pending = request;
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
    if (!autoShowStickee.exchange(true)) checkAndShowStickee();
}

void AppManager::stopAutoShowStickeeApp() {
    if (!autoShowStickee.exchange(false)) return;
    Schedule::getInstance()->unschedule(kStickeeTimer);
    stickeeAppWillCloseCallback.call();
}

void AppManager::setAppStickeeIsPresented(const AppStickeeItem& item) {
    stickees_.markPresented(item);
    recordShow(item);
}

void AppManager::checkAndShowStickee() {
    if (!autoShowStickee || !stickees_.wasReceived()) return;
    Schedule::getInstance()->unschedule(kStickeeTimer);
    const AppStickeeItem item = stickees_.current();
    if (const auto display = stickeeAppWillDisplayCallback.get(); display && item.exists()) {
        // It counts as shown, and its show is recorded, as it is handed to the view. Whether a dialog hides it only
        // the view can tell, so the view reports the display to the delegate once a child can see it.
        setAppStickeeIsPresented(item);
        display(item);
        // Another thread may have stopped the rotation, and hidden the view, just before it was shown.
        if (!autoShowStickee) return stickeeAppWillCloseCallback.call();
    }
    const float wait = item.exists() ? stickeeSwitchTime.load() : kStickeeWait;
    if (wait > 0) Schedule::getInstance()->scheduleOnce([this] { checkAndShowStickee(); }, wait, kStickeeTimer);
}

void AppManager::setAppIsClicked(const AppStickeeItem& item) {
    stickees_.markClicked(item);
    recordClick(item);
    checkAndShowStickee();
    openStore(item);
}

void AppManager::setAppIsPresented(const AppAlertItem& item, bool consume) {
    lastPresentedAlertItem.set(item);
    if (consume || !item.getUsingInBanner()) alerts_.markPresented(item);
    recordShow(item);
}

void AppManager::setAppIsClicked(const AppAlertItem& item) {
    if (!item.getUsingInBanner()) alerts_.markClicked(item);
    recordClick(item);
    openStore(item);
}

void AppManager::startMore() {
    afterInit(morePending, [this] { requestMore(); });
}

void AppManager::requestMore() {
    requestUntilAnswered(&WebManager::sendMoreRequest, "requestMore", kStartRetryInterval, addNothing,
                         [this](const RespondItemMore& reply) {
                             TimeManager::getInstance()->setServerTime(reply.getTime());
                             // The list never restarts; its interval is the alerts'.
                             TimeManager::getInstance()->setRestartTimeInterval(
                                 AlertKind::kRestartName, static_cast<float>(reply.getRestartInterval()));
                             if (reply.getApps().empty()) return;
                             moreItems.set(tagged(reply.getApps()));
                             TrackManager::getInstance()->setInterval(static_cast<float>(reply.getTrackInterval()));
                         });
}

std::vector<AppMoreItem> AppManager::getSortedMoreItems() const {
    std::multimap<int, AppMoreItem> byClicks;
    for (const AppMoreItem& item : moreItems.get())
        byClicks.emplace(AppMethodManager<AppMoreItem>::getInstance()->appClickTimes(item), item);
    std::vector<AppMoreItem> sorted;
    for (const auto& [clicks, item] : byClicks) sorted.push_back(item);
    return sorted;
}

void AppManager::setMoreItemsIsPresented(const std::vector<AppMoreItem>& items) {
    std::vector<TracedItemShowSingle> events;
    for (const AppMoreItem& item : items) events.push_back(eventOf<TracedItemShowSingle>(item));
    TracedItemShowGroup shows;
    shows.setItems(events);
    TrackManager::getInstance()->trackShow(shows);
    requestMore();
}

void AppManager::setAppIsClicked(const AppMoreItem& item) {
    AppMethodManager<AppMoreItem>::getInstance()->appOnClick(item);
    const auto click = eventOf<TracedItemClickSingle>(item);
    Console::log("MoreClick:%s", click.serialize().c_str());
    TrackManager::getInstance()->trackClick(click);
    device().openStoreURL(item.getPackage(), item.getStoreURL(), StoreJumpAction::OpenStore);
}

}  // namespace tollan

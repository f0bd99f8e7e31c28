/*
 * Joins the game's calls, the promotion engine, the views and the game's delegate. A show call
 * stores its placement, takes the current app from the engine and hands it to a view, whose
 * callbacks tell the engine what was shown or clicked and then report to the delegate. Alerts and
 * banners have no view here: the game reports their display and clicks itself. The cache calls
 * start a kind's requests on the main thread, and startWithDelegate comes first, since it starts
 * the exchange they wait for.
 */
#include "Sdk/Promotion/KelbraGameShow.h"

#include "Sdk/Network/Error.h"
#include "Sdk/Promotion/AppManager.h"
#include "Sdk/Promotion/Showers.h"

using namespace tollan;

namespace {

using Delegate = KelbraGameShowDelegate;
using Placement = Guarded<std::string>;

// True, also when missing, until the first start has been passed once.
constexpr const char* kFirstStart = "StartInterstitialFirstStart";
constexpr const char* kContinueTimer = "StartInterstitialClosed";
constexpr float kContinueDelay = 0.1f;

// What must outlive a single call: clicks arrive long after the show call, so each kind's
// placement is kept here for their reports. The delegate is a plain pointer that is not owned, so
// it has to live as long as it is set.
struct State : Singleton<State> {
    std::atomic<Delegate*> delegate = nullptr;
    Placement interstitialPlacement;
    Placement startInterstitialPlacement;
    Placement stickeePlacement;
    Placement alertPlacement;
    Placement bannerPlacement;
    Placement morePlacement;
    std::atomic<bool> startInterstitialInProgress = false;
    std::atomic<bool> startInterstitialShowedThisRun = false;
    Guarded<AppAlertItem> lastPresentedBanner;
};

State& state() {
    return *State::getInstance();
}

AppManager& apps() {
    return *AppManager::getInstance();
}

void queue(std::function<void()> function) {
    Schedule::getInstance()->performFunctionInMainThread(std::move(function));
}

template <class Report, class... Texts>
void report(Report operation, const Texts&... texts) {
    // The pointer is read once, so a delegate replaced by another thread between the test and the
    // call does no harm here. Without a delegate the report is dropped.
    if (Delegate* delegate = state().delegate) (delegate->*operation)(texts...);
}

// Without a delegate the answer is no.
bool ask(bool (Delegate::*question)()) {
    Delegate* delegate = state().delegate;
    return delegate && (delegate->*question)();
}

/// A view's click callback: the engine hears of it first, then the delegate.
auto onClickReport(void (Delegate::*operation)(const std::string&), const Placement& placement) {
    // The placement is held by reference and read at the click, so the report carries the latest
    // one. Pass only members of State, which outlive the callback.
    return [operation, &placement](const auto& item) {
        apps().setAppIsClicked(item);
        report(operation, placement.get());
    };
}

AppAlertItem asBanner(AppAlertItem item) {
    item.setUsingInBanner(true);
    return item;
}

void showScreen(const AppScreenItem& item) {
    ScreenShower::getInstance()->setAppScreenItem(item);
    ScreenShower::getInstance()->show();
}

// Interstitials and start interstitials share one view, so its four callbacks are set anew before
// each show. Otherwise the events of one would be reported as the other's.
void connectInterstitialView() {
    ScreenShower& shower = *ScreenShower::getInstance();
    shower.setShouldShowAppCallback([](const AppScreenItem&) { return ask(&Delegate::shouldDisplayInterstitial); });
    shower.setDidShowAppCallback([](const AppScreenItem& item) {
        apps().setAppIsPresented(item);
        report(&Delegate::didDisplayInterstitial, state().interstitialPlacement.get());
    });
    shower.setDidCloseAppCallback([](const AppScreenItem&) { report(&Delegate::didCloseInterstitial); });
    shower.setDidClickAppCallback(onClickReport(&Delegate::didClickInterstitial, state().interstitialPlacement));
}

// A click and the close that follows it both come here. Dropping the waiting timer first merges
// them: a click at 0 s and a close at 0.05 s give one call, at about 0.15 s.
void continueSoon(const std::function<void()>& callback) {
    Schedule::getInstance()->unschedule(kContinueTimer);
    Schedule::getInstance()->scheduleOnce(callback, kContinueDelay, kContinueTimer);
}

void connectStartInterstitialView(const std::function<void()>& callback) {
    ScreenShower& shower = *ScreenShower::getInstance();
    shower.setShouldShowAppCallback([callback](const AppScreenItem&) {
        if (ask(&Delegate::shouldDisplayStartInterstitial)) return true;
        // Cleared before the callback runs, so that the game may ask for a start interstitial
        // again from inside it. The callback is still owed here, because nothing will be shown or
        // closed.
        state().startInterstitialInProgress = false;
        callback();
        return false;
    });
    shower.setDidShowAppCallback([](const AppScreenItem& item) {
        // Both flags are set before the delegate hears of the display, so
        // isStartInterstitialShowed already answers for it.
        state().startInterstitialShowedThisRun = true;
        state().startInterstitialInProgress = false;
        apps().setAppIsPresented(item);
        report(&Delegate::didDisplayStartInterstitial, state().startInterstitialPlacement.get());
    });
    shower.setDidCloseAppCallback([callback](const AppScreenItem&) {
        continueSoon(callback);
        report(&Delegate::didCloseStartInterstitial);
    });
    shower.setDidClickAppCallback([callback](const AppScreenItem& item) {
        apps().setAppIsClicked(item);
        continueSoon(callback);
        report(&Delegate::didClickStartInterstitial, state().startInterstitialPlacement.get());
    });
}

// The engine's rotation drives this view: it hands over each app through the display callback and
// hides the view through the close callback. Showing therefore only reports, while a close of the
// view also stops the rotation.
void connectStickeeView() {
    StickeeShower* shower = StickeeShower::getInstance();
    shower->setDidShowAppCallback(
        [](const AppStickeeItem&) { report(&Delegate::didDisplayStickee, state().stickeePlacement.get()); });
    shower->setDidCloseAppCallback([](const AppStickeeItem&) {
        apps().stopAutoShowStickeeApp();
        report(&Delegate::didCloseStickee);
    });
    shower->setDidClickAppCallback(onClickReport(&Delegate::didClickStickee, state().stickeePlacement));
    apps().setStickeeAppWillDisplayCallback([shower](const AppStickeeItem& item) {
        shower->setAppStickeeItem(item);
        shower->show();
    });
    apps().setStickeeAppWillCloseCallback([shower] { shower->hide(); });
}

void connectMoreView() {
    MoreShower& shower = *MoreShower::getInstance();
    shower.setShouldShowMoreCallback([] { return ask(&Delegate::shouldDisplayMore); });
    shower.setDidShowMoreCallback([](const std::vector<AppMoreItem>& items) {
        // The whole list counts as presented at once, not app by app.
        apps().setMoreItemsIsPresented(items);
        report(&Delegate::didDisplayMore, state().morePlacement.get());
    });
    shower.setDidCloseMoreCallback([] { report(&Delegate::didCloseMore); });
    shower.setDidClickMoreItemCallback(onClickReport(&Delegate::didClickMore, state().morePlacement));
}

}  // namespace

bool KelbraGameShow::startWithDelegate(KelbraGameShowDelegate* delegate) {
    state().delegate = delegate;
    TimeManager::getInstance()->start();
    Error::setCallback([](const auto&... texts) { report(&Delegate::didReciveError, texts...); });
    TrackManager::getInstance()->setTrackResultCallback(
        [](const auto&... texts) { report(&Delegate::didReciveWebRespondTimeTrack, texts...); });
    // Last, so that errors and timings of the first request already find their callbacks and the
    // delegate.
    apps().startInit();
    return true;
}

void KelbraGameShow::cacheInterstitial() {
    queue([] { apps().startScreen(); });
}

bool KelbraGameShow::hasInterstitial() {
    return apps().getCurrentAppScreenItem().exists();
}

// Shows nothing: it only reports the failure when no app is ready, which showInterstitial itself
// passes over in silence.
void KelbraGameShow::willShowInterstitlal() {
    if (!hasInterstitial()) report(&Delegate::didFailedToShowInterstitial, "");
}

void KelbraGameShow::showInterstitial(const std::string& placement) {
    state().interstitialPlacement.set(placement);
    // One copy is both tested and shown, so a change of the current app in between cannot slip in
    // an empty one.
    const AppScreenItem item = apps().getCurrentAppScreenItem();
    if (!item.exists()) return;
    connectInterstitialView();
    showScreen(item);
}

void KelbraGameShow::showInterstitialAsS3ConfigFirst() {
    apps().showScreenAsS3ConfigFirst();
}

// Answers whether a start interstitial is ruled out now, not only whether one was seen. On the
// very first start it is true though nothing was shown; later it is true only in the Once mode
// after a display in this run.
bool KelbraGameShow::isStartInterstitialShowed() {
    if (settings().getBoolForKey(kFirstStart, true)) return true;
    return apps().getStartFullShowMode() == StartFullShowMode::Once && state().startInterstitialShowedThisRun;
}

void KelbraGameShow::enableStartInterstitialFirstStart() {
    // Writes just once; later calls find false and leave the settings alone.
    if (settings().getBoolForKey(kFirstStart, true)) settings().setBoolForKey(kFirstStart, false);
}

void KelbraGameShow::showStartInterstitial(std::function<void()> callback, const std::string& placement) {
    state().startInterstitialPlacement.set(placement);
    // A call during another one's progress is dropped, and its callback is not called.
    if (state().startInterstitialInProgress) return;
    // Calling an empty std::function would throw, and the callback is called on several paths.
    if (!callback) callback = [] {};
    AppScreenItem item = apps().getCurrentAppScreenItem();
    if (isStartInterstitialShowed() || !item.exists()) {
        callback();
        // The mark goes after the callback, which thus still sees a first start. On a new install
        // the first call only continues the game, and a second call in the same run may already
        // show an app.
        return enableStartInterstitialFirstStart();
    }
    // Two threads may both pass the test above; the exchange lets one of them through.
    if (state().startInterstitialInProgress.exchange(true)) return;
    item.setFrame(FrameType::StartInterstitial);
    connectStartInterstitialView(callback);
    showScreen(item);
}

void KelbraGameShow::cacheStickee() {
    queue([] {
        apps().startStickee();
        connectStickeeView();
    });
}

void KelbraGameShow::showStickee(StickeePosition position, const std::string& placement) {
    state().stickeePlacement.set(placement);
    queue([position] {
        // Converted by number, so both enumerations must keep the same values. The position is set
        // before the rotation can show its first app.
        StickeeShower::getInstance()->setPosition(static_cast<StickeeShower::Position>(position));
        apps().startAutoShowStickeeApp();
    });
}

void KelbraGameShow::hideStickee() {
    apps().stopAutoShowStickeeApp();
}

bool KelbraGameShow::getStickeeIsShowing() {
    return apps().getStickeeIsShowing();
}

void KelbraGameShow::cacheAlert() {
    queue([] {
        apps().startAlert();
        apps().setAlertDataRespondCallback([] { report(&Delegate::didCacheAlertData); });
    });
}

bool KelbraGameShow::hasAlert() {
    return apps().getCurrentAppAlertItem().exists();
}

KelbraAlertData KelbraGameShow::getKelbraAlertData() {
    // All fields come from one copy, so they describe the same app even if the current one changes
    // meanwhile. Their order must match the members of KelbraAlertData.
    const AppAlertItem item = apps().getCurrentAppAlertItem();
    return {item.getTag(),      item.getPackage(), item.getImageURL(),
            item.getStoreURL(), item.getName(),    item.getDescription()};
}

void KelbraGameShow::setAlertIsPresented(const std::string& placement, bool consume) {
    state().alertPlacement.set(placement);
    apps().setAppIsPresented(apps().getCurrentAppAlertItem(), consume);
    report(&Delegate::didDisplayAlert, placement);
}

void KelbraGameShow::setAlertIsClicked() {
    // The click belongs to the app last presented, since presenting it may have made another one
    // current.
    apps().setAppIsClicked(apps().getLastPresentedAppAlertItem());
    report(&Delegate::didClickAlert, state().alertPlacement.get());
}

// Banners draw on the alerts' apps but remember their own last one, so an alert presented later
// does not take over the banner's click.
void KelbraGameShow::setBannerIsPresented(const std::string& placement, bool consume) {
    state().bannerPlacement.set(placement);
    const AppAlertItem banner = asBanner(apps().getCurrentAppAlertItem());
    state().lastPresentedBanner.set(banner);
    apps().setAppIsPresented(banner, consume);
    report(&Delegate::didDisplayBanner, placement);
}

void KelbraGameShow::setBannerIsClicked() {
    // Marked again because before any banner was presented the stored item is a default one
    // without the mark.
    apps().setAppIsClicked(asBanner(state().lastPresentedBanner.get()));
    report(&Delegate::didClickBanner, state().bannerPlacement.get());
}

void KelbraGameShow::cacheMore() {
    queue([] {
        apps().startMore();
        connectMoreView();
    });
}

bool KelbraGameShow::hasMore() {
    return apps().hasMore();
}

void KelbraGameShow::showMore(const std::string& placement) {
    state().morePlacement.set(placement);
    const std::vector<AppMoreItem> items = apps().getSortedMoreItems();
    // An empty list ends the call without a report to the delegate.
    if (items.empty()) return;
    MoreShower::getInstance()->setAppMoreItems(items);
    MoreShower::getInstance()->show();
}

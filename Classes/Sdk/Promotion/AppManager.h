// The promotion engine: fetches each kind's apps, says which one to show now, records shows and clicks, opens the
// store, and rotates the sticky banner. Any thread may call it, and it holds no lock while it calls back.
#pragma once

#include "Sdk/Promotion/PromotionGroup.h"

namespace tollan {

class AppManager : public Singleton<AppManager> {
public:
    AppManager();

    /// Introduces a new device to the server. Kinds that are started meanwhile wait for the answer.
    void startInit();
    void startScreen() { start(screens_, screenPending); }
    void startStickee() { start(stickees_, stickeePending); }
    void startAlert() { start(alerts_, alertPending); }
    void startMore();

    AppScreenItem getCurrentAppScreenItem() const { return screens_.current(); }
    StartFullShowMode getStartFullShowMode() const { return startFullShowMode; }
    void setStartFullShowMode(StartFullShowMode mode) { startFullShowMode = mode; }
    void showScreenAsS3ConfigFirst() { screens_.setS3ConfigFirst(); }
    void setAppIsPresented(const AppScreenItem& item);
    void setAppIsClicked(const AppScreenItem& item);

    void startAutoShowStickeeApp();
    void stopAutoShowStickeeApp();
    /// Whether the rotation runs, not whether an app is on screen.
    bool getStickeeIsShowing() const { return autoShowStickee; }
    void setStickeeAppWillDisplayCallback(std::function<void(const AppStickeeItem&)> callback) {
        stickeeAppWillDisplayCallback.set(std::move(callback));
    }
    void setStickeeAppWillCloseCallback(std::function<void()> callback) {
        stickeeAppWillCloseCallback.set(std::move(callback));
    }
    void setAppIsClicked(const AppStickeeItem& item);

    AppAlertItem getCurrentAppAlertItem() const { return alerts_.current(); }
    AppAlertItem getLastPresentedAppAlertItem() const {
        return alerts_.wasReceived() ? lastPresentedAlertItem.get() : AppAlertItem();
    }
    void setAlertDataRespondCallback(std::function<void()> callback) {
        alertDataRespondCallback.set(std::move(callback));
    }
    /// An app shown as a banner stays current, unless `consume` is set.
    void setAppIsPresented(const AppAlertItem& item, bool consume);
    void setAppIsClicked(const AppAlertItem& item);

    bool hasMore() const { return !moreItems.get().empty(); }
    /// The least clicked first; among equals, the server's order.
    std::vector<AppMoreItem> getSortedMoreItems() const;
    void setMoreItemsIsPresented(const std::vector<AppMoreItem>& items);
    void setAppIsClicked(const AppMoreItem& item);

private:
    /// A kind's first request, while it waits for the answer to "app/init".
    using Pending = std::function<void()>;

    template <class Kind>
    void start(PromotionGroup<Kind>& group, Pending& pending) {
        const auto request = [this, &group, &pending] { afterInit(pending, [&group] { group.requestStart(); }); };
        request();
        TimeManager::getInstance()->setRestartCallback(Kind::kRestartName, Kind::kRestartInterval, [request] {
            Schedule::getInstance()->performFunctionInMainThread(request);
        });
    }

    void afterInit(Pending& pending, const std::function<void()>& request);
    void finishInit();
    void requestMore();
    void checkAndShowStickee();
    void setAppStickeeIsPresented(const AppStickeeItem& item);

    std::mutex initMutex_;
    bool initFinished = false;
    Pending screenPending;
    Pending stickeePending;
    Pending alertPending;
    Pending morePending;

    PromotionGroup<ScreenKind> screens_;
    std::atomic<StartFullShowMode> startFullShowMode = StartFullShowMode::Once;

    PromotionGroup<StickeeKind> stickees_;
    std::atomic<float> stickeeSwitchTime = 0;
    std::atomic<bool> autoShowStickee = false;
    Guarded<std::function<void(const AppStickeeItem&)>> stickeeAppWillDisplayCallback;
    Guarded<std::function<void()>> stickeeAppWillCloseCallback;

    PromotionGroup<AlertKind> alerts_;
    Guarded<AppAlertItem> lastPresentedAlertItem;
    Guarded<std::function<void()>> alertDataRespondCallback;

    Guarded<std::vector<AppMoreItem>> moreItems;
};

}  // namespace tollan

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
    void startScreen() { start(screens_); }
    void startStickee() { start(stickees_); }
    void startAlert() { start(alerts_); }
    void startMore();

    AppScreenItem getCurrentAppScreenItem() const { return screens_.current(); }
    StartFullShowMode getStartFullShowMode() const { return startFullShowMode_; }
    void setStartFullShowMode(StartFullShowMode mode) { startFullShowMode_ = mode; }
    void showScreenAsS3ConfigFirst() { screens_.setS3ConfigFirst(); }
    void setAppIsPresented(const AppScreenItem& item);
    void setAppIsClicked(const AppScreenItem& item);

    void startAutoShowStickeeApp();
    void stopAutoShowStickeeApp();
    /// Whether the rotation runs, not whether an app is on screen.
    bool getStickeeIsShowing() const { return autoShowStickee_; }
    void setStickeeAppWillDisplayCallback(std::function<void(const AppStickeeItem&)> callback) {
        stickeeWillDisplay_.set(std::move(callback));
    }
    void setStickeeAppWillCloseCallback(std::function<void()> callback) { stickeeWillClose_.set(std::move(callback)); }
    void setAppIsClicked(const AppStickeeItem& item);

    AppAlertItem getCurrentAppAlertItem() const { return alerts_.current(); }
    AppAlertItem getLastPresentedAppAlertItem() const {
        return alerts_.wasReceived() ? lastPresentedAlert_.get() : AppAlertItem();
    }
    void setAlertDataRespondCallback(std::function<void()> callback) { alertDataResponded_.set(std::move(callback)); }
    /// An app shown as a banner stays current, unless `consume` is set.
    void setAppIsPresented(const AppAlertItem& item, bool consume);
    void setAppIsClicked(const AppAlertItem& item);

    bool hasMore() const { return !moreItems_.get().empty(); }
    /// The least clicked first; among equals, the server's order.
    std::vector<AppMoreItem> getSortedMoreItems() const;
    void setMoreItemsIsPresented(const std::vector<AppMoreItem>& items);
    void setAppIsClicked(const AppMoreItem& item);

private:
    template <class Kind>
    void start(PromotionGroup<Kind>& group) {
        const auto request = [this, &group] { afterInit(Kind::kStartTimer, [&group] { group.requestStart(); }); };
        request();
        TimeManager::getInstance()->setRestartCallback(Kind::kRestartName, kGroupRestartInterval, request);
    }

    void afterInit(std::string_view name, const std::function<void()>& request);
    void finishInit();
    void requestMore();
    void checkAndShowStickee();

    std::mutex initMutex_;
    bool initFinished_ = false;
    std::vector<std::pair<std::string_view, std::function<void()>>> pendingRequests_;

    PromotionGroup<ScreenKind> screens_;
    std::atomic<StartFullShowMode> startFullShowMode_ = StartFullShowMode::Once;

    PromotionGroup<StickeeKind> stickees_;
    std::atomic<float> stickeeSwitchTime_ = 0;
    std::atomic<bool> autoShowStickee_ = false;
    Guarded<std::function<void(const AppStickeeItem&)>> stickeeWillDisplay_;
    Guarded<std::function<void()>> stickeeWillClose_;

    PromotionGroup<AlertKind> alerts_;
    Guarded<AppAlertItem> lastPresentedAlert_;
    Guarded<std::function<void()>> alertDataResponded_;

    Guarded<std::vector<AppMoreItem>> moreItems_;
};

}  // namespace tollan

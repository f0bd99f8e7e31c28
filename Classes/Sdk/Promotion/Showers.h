// The thin layer between the facade and the views that the Java side draws. A shower hands its app to its Java class
// and turns the view's events into callbacks, on the thread that reports them. A callback that is not set does nothing.
#pragma once

#include "Sdk/Config/AppItems.h"
#include "Sdk/Network/Guarded.h"
#include "Sdk/Network/Singleton.h"

namespace tollan {

/// What the views of a single app have in common.
template <class Item>
class AppShower {
public:
    using Callback = std::function<void(const Item&)>;

    TOLLAN_SHARED_FIELD(Callback, didShow_, getDidShowAppCallback, setDidShowAppCallback);
    TOLLAN_SHARED_FIELD(Callback, didClose_, getDidCloseAppCallback, setDidCloseAppCallback);
    TOLLAN_SHARED_FIELD(Callback, didClick_, getDidClickAppCallback, setDidClickAppCallback);

protected:
    Guarded<Item> held_;
};

/// Shared by the interstitial and the start interstitial.
class ScreenShower : public AppShower<AppScreenItem>, public Singleton<ScreenShower> {
public:
    using Question = std::function<bool(const AppScreenItem&)>;

    TOLLAN_SHARED_FIELD(Question, shouldShow_, getShouldShowAppCallback, setShouldShowAppCallback);

    void setAppScreenItem(const AppScreenItem& item);
    AppScreenItem getAppScreenItem() const { return held_.get(); }
    /// The start interstitial first waits for its delay.
    void show();

private:
    void doShow();
};

class StickeeShower : public AppShower<AppStickeeItem>, public Singleton<StickeeShower> {
public:
    /// The Java view gives the values their meaning.
    enum class Position : int {};

    Position getPosition() const { return position_.get(); }
    void setPosition(Position position);
    void setAppStickeeItem(const AppStickeeItem& item);
    AppStickeeItem getAppStickeeItem() const { return held_.get(); }
    void show();
    void hide();

private:
    Guarded<Position> position_;
};

class MoreShower : public Singleton<MoreShower> {
public:
    using ListCallback = std::function<void(const std::vector<AppMoreItem>&)>;
    using ItemCallback = std::function<void(const AppMoreItem&)>;

    TOLLAN_SHARED_FIELD(std::function<bool()>, shouldShow_, getShouldShowMoreCallback, setShouldShowMoreCallback);
    TOLLAN_SHARED_FIELD(ListCallback, didShow_, getDidShowMoreCallback, setDidShowMoreCallback);
    TOLLAN_SHARED_FIELD(std::function<void()>, didClose_, getDidCloseMoreCallback, setDidCloseMoreCallback);
    TOLLAN_SHARED_FIELD(ItemCallback, didClick_, getDidClickMoreItemCallback, setDidClickMoreItemCallback);

    void setAppMoreItems(const std::vector<AppMoreItem>& items);
    std::vector<AppMoreItem> getAppMoreItems() const { return held_.get(); }
    void show();

private:
    Guarded<std::vector<AppMoreItem>> held_;
};

class LoadingUI : public Singleton<LoadingUI> {
public:
    void show();
    void hide();
};

}  // namespace tollan

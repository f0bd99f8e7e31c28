// The thin layer between the facade and the views that the platform draws. A shower holds the app or list last handed
// to it and the callbacks that the facade installed; its platform form puts them on screen and turns the view's events
// into callbacks, on the thread that reports them. A callback that is not set does nothing.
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
class ScreenShower : public AppShower<AppScreenItem>, private Singleton<ScreenShower> {
public:
    static ScreenShower* getInstance();
    virtual ~ScreenShower() = default;

    using Question = std::function<bool(const AppScreenItem&)>;

    TOLLAN_SHARED_FIELD(Question, shouldShow_, getShouldShowAppCallback, setShouldShowAppCallback);

    virtual void setAppScreenItem(const AppScreenItem& item) { held_.set(item); }
    AppScreenItem getAppScreenItem() const { return held_.get(); }
    /// The start interstitial first waits for its delay.
    void show();

protected:
    /// Puts the held app on screen.
    virtual void doShow() {}
};

class StickeeShower : public AppShower<AppStickeeItem>, private Singleton<StickeeShower> {
public:
    static StickeeShower* getInstance();
    virtual ~StickeeShower() = default;

    /// The Java view gives the values their meaning.
    enum class Position : int {};

    Position getPosition() const { return position_.get(); }
    virtual void setPosition(Position position) { position_.set(position); }
    virtual void show() {}
    virtual void hide() {}
    virtual void setAppStickeeItem(const AppStickeeItem& item) { held_.set(item); }
    AppStickeeItem getAppStickeeItem() const { return held_.get(); }

private:
    Guarded<Position> position_;
};

class MoreShower : private Singleton<MoreShower> {
public:
    static MoreShower* getInstance();
    virtual ~MoreShower() = default;

    using ListCallback = std::function<void(const std::vector<AppMoreItem>&)>;
    using ItemCallback = std::function<void(const AppMoreItem&)>;

    TOLLAN_SHARED_FIELD(std::function<bool()>, shouldShow_, getShouldShowMoreCallback, setShouldShowMoreCallback);
    TOLLAN_SHARED_FIELD(ListCallback, didShow_, getDidShowMoreCallback, setDidShowMoreCallback);
    TOLLAN_SHARED_FIELD(std::function<void()>, didClose_, getDidCloseMoreCallback, setDidCloseMoreCallback);
    TOLLAN_SHARED_FIELD(ItemCallback, didClick_, getDidClickMoreItemCallback, setDidClickMoreItemCallback);

    virtual void show() {}
    virtual void setAppMoreItems(const std::vector<AppMoreItem>& items) { held_.set(items); }
    std::vector<AppMoreItem> getAppMoreItems() const { return held_.get(); }

private:
    Guarded<std::vector<AppMoreItem>> held_;
};

/// A loading indicator.
class LoadingUI {
public:
    static LoadingUI* getInstance();
    virtual ~LoadingUI() = default;

    virtual void show() = 0;
    virtual void hide() = 0;
};

}  // namespace tollan

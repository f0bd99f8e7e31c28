// The thin layer between the facade and the views that the Java side draws. A shower hands its app to its Java class
// and turns the view's events into callbacks, on the thread that reports them. A callback that is not set does nothing.
#pragma once

#include "Sdk/Config/AppItems.h"
#include "Sdk/Network/Guarded.h"
#include "Sdk/Network/Singleton.h"

namespace tollan {

/// `Shown` is what a view displays, and `Item` what can be clicked in it.
template <class Shown, class Item = Shown>
class Shower {
public:
    struct Callbacks {
        std::function<bool()> shouldShow;
        std::function<void(const Shown&)> didShow;
        std::function<void()> didClose;
        std::function<void(const Item&)> didClick;
    };

    void setCallbacks(Callbacks callbacks) { callbacks_.set(std::move(callbacks)); }

    bool shouldDisplay() const {
        const auto ask = callbacks_.get().shouldShow;
        return ask && ask();
    }

    void onDisplay(const Shown& shown) const {
        if (const auto tell = callbacks_.get().didShow) tell(shown);
    }

    void onClose() const {
        if (const auto tell = callbacks_.get().didClose) tell();
    }

    void onClick(const Item& item) const {
        if (const auto tell = callbacks_.get().didClick) tell(item);
    }

protected:
    Guarded<Shown> held_;

private:
    Guarded<Callbacks> callbacks_;
};

/// Shared by the interstitial and the start interstitial.
class ScreenShower : public Shower<AppScreenItem>, public Singleton<ScreenShower> {
public:
    void setAppScreenItem(const AppScreenItem& item);
    AppScreenItem getAppScreenItem() const { return held_.get(); }
    /// The start interstitial first waits for its delay.
    void show();

private:
    void doShow();
};

class StickeeShower : public Shower<AppStickeeItem>, public Singleton<StickeeShower> {
public:
    /// The Java view gives the values their meaning.
    enum class Position : int {};

    void setPosition(Position position);
    void setAppStickeeItem(const AppStickeeItem& item);
    AppStickeeItem getAppStickeeItem() const { return held_.get(); }
    void show();
    void hide();
};

class MoreShower : public Shower<std::vector<AppMoreItem>, AppMoreItem>, public Singleton<MoreShower> {
public:
    void setAppMoreItems(const std::vector<AppMoreItem>& items);
    std::vector<AppMoreItem> getAppMoreItems() const { return held_.get(); }
    void show();
};

class LoadingUI : public Singleton<LoadingUI> {
public:
    void show();
    void hide();
};

}  // namespace tollan

// The showers on Android: each hands what it holds to its Java view by static calls of the SDK's Java classes. With no
// Java side the native copy is still kept and nothing appears.
#pragma once

#include "Sdk/Promotion/Showers.h"

namespace tollan {

class ScreenShowerAndroid final : public ScreenShower {
public:
    void setAppScreenItem(const AppScreenItem& item) override;

private:
    void doShow() override;
};

class StickeeShowerAndroid final : public StickeeShower {
public:
    void setPosition(Position position) override;
    void show() override;
    void hide() override;
    void setAppStickeeItem(const AppStickeeItem& item) override;
};

class MoreShowerAndroid final : public MoreShower {
public:
    void show() override;
    void setAppMoreItems(const std::vector<AppMoreItem>& items) override;
};

class LoadingUIAndroid final : public LoadingUI {
public:
    void show() override;
    void hide() override;
};

}  // namespace tollan

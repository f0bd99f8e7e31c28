// The older daily bonus. It shares the record of the current one, is never due on the player's first day, has a pop-up
// that is put together in code, and pays nothing by itself.
#pragma once

#include "Progress/DailyBonusService.h"
#include "Progress/Rewards/CodeBuiltOffers.h"

class DailyBonusServiceAuxOld : public DailyBonusServiceAux {
public:
    /// The first call ever records the first day.
    static bool getHaveDailyBonus();
};

class DailyBonusPopoverNodeOld : public kb::KBWarningPopLayer {
public:
    /// Shows one on the overlay.
    static void open();

private:
    bool close();
    void cancelVideo();
    void watchVideo();

    engine::WeakRef<PictorDraw::CPPopLayer> popLayer_;
};

class DailyBonusTitleIconNodeOld : public DailyBonusTitleIconNode {
    const char* picture() const override { return "extensions/commonui/map_szq.png"; }
    bool isDue() const override { return DailyBonusServiceAuxOld::getHaveDailyBonus(); }
    void showPopup() const override { DailyBonusPopoverNodeOld::open(); }
};

namespace kb {

class DailyBonusServiceOld : public Singleton<DailyBonusServiceOld> {
public:
    bool checkAndShowDailyBonus();
    engine::Ref<engine::Node> createTitleIconNode() { return engine::build<DailyBonusTitleIconNodeOld>(); }

    bool getShowNotification() const { return DailyBonusService::getInstance()->getShowNotification(); }
    void setShowNotification(bool show) { DailyBonusService::getInstance()->setShowNotification(show); }
};

}  // namespace kb

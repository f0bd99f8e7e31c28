// The bonus for coming back: once a day, by universal time, a video pays diamonds.
#pragma once

#include "Progress/GameRewardService.h"
#include "Toolkit/Base/LayoutBacked.h"
#include "Toolkit/Base/Singleton.h"
#include "Toolkit/Popups/PopoverLayer.h"

/// The bonus's record, and the steps that each of its pop-ups takes.
class DailyBonusServiceAux {
public:
    static constexpr long kSecondsPerDay = 86400;

    static std::string getTodaysString();
    static bool getHaveDailyBonus();
    static void setGotDailyBonus();
    /// Whether the pop-up has been declined since the last claim.
    static bool getDailyBonusAlertNodeHasBeenShowed();
    static void setDailyBonusAlertNodeHasBeenShowed();

    static void remindIn(long seconds);
    static void decline();
    /// With a video at hand, counts the bonus as claimed and calls `showVideo`. Without one the bonus stays due.
    static void claim(GameRewardService::RewardType reward, const std::function<void()>& showVideo);
};

/// The badge that shows while the bonus is due, and opens the pop-up.
class DailyBonusTitleIconNode : public engine::Node {
public:
    static engine::Ref<DailyBonusTitleIconNode> create() { return engine::build<DailyBonusTitleIconNode>(); }
    bool init() override;

private:
    virtual const char* picture() const { return "ImagesExtension/adModule/dailyBonus/map_szq.png"; }
    virtual bool isDue() const { return DailyBonusServiceAux::getHaveDailyBonus(); }
    virtual void showPopup() const;

    void onEnter() override;
    void onExit() override { statusListener_.reset(); }
    void refreshShowingStatus() { setVisible(isDue()); }
    void checkAndShowDailyBonus();

    engine::Subscription statusListener_;
};

/// The pop-up.
class DailyBonusNode : public kb::LayoutBacked<DailyBonusNode, kb::PopoverContentNode> {
public:
    static constexpr char kLayout[] = "Ccs/Extension/UICommon/DailyBonusNode/DailyBonusNode.csb";
    static engine::Ref<DailyBonusNode> nodeWithCSLoader() { return kb::loadLayout<DailyBonusNode>(kLayout); }

    DailyBonusNode();

    engine::Button* getCanceButton() { return find<engine::Button>("closeButton"); }
    engine::Button* getWatchButton() { return find<engine::Button>("videoButton"); }

    void show() override;
    void hide() override;

private:
    void initWithCSFile() override { timeline_ = kb::attachTimeline(this, kLayout); }
    void canceVideo();
    void wathcVideo();

    engine::Ref<engine::Timeline> timeline_;
};

namespace kb {

class DailyBonusService : public Singleton<DailyBonusService> {
public:
    /// Opens the pop-up when the bonus is due and has not been declined; true when it did.
    bool checkAndShowDailyBonus();
    engine::Ref<engine::Node> createTitleIconNode() { return DailyBonusTitleIconNode::create(); }

    /// Whether the player wants reminders.
    bool getShowNotification() const;
    void setShowNotification(bool show);
};

}  // namespace kb

// Tells the receiver of the Java side's results what the running reward request is for, and pays into the balance.
#include "Platform/Bridge/JSBCommonFunctions.h"
#include "Progress/GameDiamondService.h"
#include "Progress/GameRewardService.h"

namespace {

using VideoReward = JSBCommonFunctions::VideoReward;

class RewardReceiver final : public JSBCommonFunctions::Delegate {
public:
    VideoReward videoReward() const override {
        using enum GameRewardService::RewardType;
        switch (GameRewardService::getInstance()->getCurrentRewardType()) {
            case Diamonds:
            case DailyBonus:
                return VideoReward::Diamonds;
            case Unlock:
            case NextRoom:
                return VideoReward::Unlock;
            default:
                return VideoReward::Nothing;
        }
    }

    bool addDiamonds(int diamonds) override { return GameDiamondService::getInstance()->addDiamond(diamonds); }
};

RewardReceiver receiver;
[[maybe_unused]] const bool installed = (JSBCommonFunctions::getInstance()->setDelegate(&receiver), true);

}  // namespace

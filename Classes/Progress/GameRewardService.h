// The one way to ask for a rewarded ad. It remembers what the ad is to grant; whoever hears of its end grants that.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Toolkit/Base/Singleton.h"

/// Diamonds were paid; the top bar shows them flying in.
inline constexpr const char* kCreateDiamondAnimationEvent = "onCreateDiamondAnimation";
inline constexpr const char* kDailyBonusVideoEvent = "VIDEO_DAILY_BONUS_TODAY";

class GameRewardService : public kb::Singleton<GameRewardService> {
public:
    enum class RewardType { None = 0, Unlock = 1, NextRoom = 2, Nothing = 997, Diamonds = 998, DailyBonus = 999 };
    /// Which kinds of ad may be shown.
    enum class ChannelType { VideoOnly = 1, RewardedVideo = 2, BonusAd = 3, VideoOrInterstitial = 4 };
    enum class AdType { NoneAvailable = 0, VideoOnly = 1, RewardedVideo = 2, BonusAd = 4, InterstitialGroup = 5 };
    /// What the caller does in place of showing a kind of ad, or of the message that there is none.
    using Replacements = std::map<AdType, std::function<void()>>;

    void requestReward(RewardType type, ChannelType channel, const std::string& location,
                       Replacements replacements = {});

    /// It stays after its video has ended, until the next request.
    RewardType getCurrentRewardType() const { return currentType_; }
    /// For a video that is started by other means.
    void setVideoRewardType(RewardType type) { currentType_ = type; }
    /// The type of the last request.
    RewardType getVideoRewardType() const { return requestedType_; }

private:
    RewardType currentType_ = RewardType::None;
    RewardType requestedType_ = RewardType::None;
};

/// State that the older bonus screens share.
struct GameSharedService {
    static GameSharedService* getGameInstance() { return kb::Singleton<GameSharedService>::getInstance(); }

    bool flag = true;
    int count = 0;
};

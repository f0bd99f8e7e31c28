/*
 * Turns a reward request into one ad, the caller's replacement for it, or an apology.
 * requestReward stores the reward type, logs the request, asks firstReadyAd what the channel can
 * show now, and hands the answer to show. Nothing is granted here.
 */
#include "Progress/GameRewardService.h"

#include "Platform/Ads/QNAD.h"
#include "Platform/Ads/QNADManager.h"
#include "Platform/Analytics/QNAnalytics.h"
#include "Platform/Facades/QNSpread.h"

namespace {

using AdType = GameRewardService::AdType;
using ChannelType = GameRewardService::ChannelType;

// Doubles as the list of accepted channels: requestReward gives up on one that has no event here.
const std::map<ChannelType, const char*> kRequestEvents = {
    {ChannelType::VideoOnly, "AD_WillShowVideo"},
    {ChannelType::RewardedVideo, "AD_WillShowBonus"},
    {ChannelType::BonusAd, "AD_WillShowS3Bonus"},
    {ChannelType::VideoOrInterstitial, "AD_WillShowS3Video"},
};

AdType firstReadyAd(ChannelType channel, const std::string& location) {
    switch (channel) {
        case ChannelType::VideoOnly:
            return QNSpread::isVideoOnlyReady() ? AdType::VideoOnly : AdType::NoneAvailable;
        case ChannelType::RewardedVideo:
            return QNSpread::isCBVideoReady() ? AdType::RewardedVideo : AdType::NoneAvailable;
        case ChannelType::BonusAd:
            return QNADManager::hasBonusAd() ? AdType::BonusAd : AdType::NoneAvailable;
        case ChannelType::VideoOrInterstitial:
            // The interstitial is the fallback both when the location's type is not 0 and when it
            // is 0 but no video is ready.
            if (QNADManager::getBonusAdType(location) == 0 && QNSpread::isVideoOnlyReady()) return AdType::VideoOnly;
            return QNAD::hasInterstitialGroupOnly() ? AdType::InterstitialGroup : AdType::NoneAvailable;
    }
    return AdType::NoneAvailable;
}

void apologise(ChannelType channel) {
    engine::platform::showMessageBox(channel == ChannelType::VideoOnly
                                         ? "Sorry! No VIDEOS at this time, check back later!"
                                         : "Sorry! No free offers at this time, check back later!",
                                     "Loading...");
}

void show(AdType ad, ChannelType channel, const std::string& location) {
    switch (ad) {
        case AdType::VideoOnly:
            return QNSpread::showVideoOnly("");
        case AdType::RewardedVideo:
            return QNSpread::showCBVideo("", "");
        case AdType::BonusAd:
            return QNADManager::showBonusAd(location);
        case AdType::InterstitialGroup:
            return QNAD::showInterstitialGroupOnly();
        case AdType::NoneAvailable:
            return apologise(channel);
    }
}

}  // namespace

void GameRewardService::requestReward(RewardType type, ChannelType channel, const std::string& location,
                                      Replacements replacements) {
    // Set before the channel check, so even a request with an unlisted channel replaces both
    // types.
    currentType_ = requestedType_ = type;
    if (!kRequestEvents.contains(channel)) return;
    // Logged before readiness is known, so requests that end in the apology count too.
    QNAnalytics::onEvent(kRequestEvents.at(channel), {{"ShowTime", location.empty() ? "Undefine" : location}});

    const AdType ad = firstReadyAd(channel, location);
    // For a kind without a replacement, the look-up inserts an empty function, which tests false;
    // the map is this call's own copy. A replacement under NoneAvailable takes the place of the
    // message box.
    if (replacements[ad]) return replacements[ad]();
    show(ad, channel, location);
}

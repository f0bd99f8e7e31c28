// The remote configuration. A member that is missing or mistyped is reported and keeps its value; only a text that is
// not JSON is unusable.
#pragma once

#include <map>

#include "Sdk/Config/Serializable.h"

namespace tollan {

struct AppConfigItem : Serializable {
    template <class T>
    using Settings = std::map<std::string, T>;

    AppConfigItem() : Serializable("AppConfigItem", Use::Read) {}
    void describe(Fields& fields) override;

    TOLLAN_FIELD(bool, showStartInterstitial_, getShowStartInterstitial, setShowStartInterstitial);
    TOLLAN_FIELD(bool, showStickee_, getShowStickee, setShowStickee);
    TOLLAN_FIELD(bool, showLocalCbInterstitial_, getShowLocalCbInterstitial, setShowLocalCbInterstitial);
    TOLLAN_FIELD(bool, showChargingBoost_, getShowChargingBoost, setShowChargingBoost);
    TOLLAN_FIELD(bool, showFriendGame_, getShowFriendGame, setShowFriendGame);
    TOLLAN_FIELD(bool, showMoreGame_, getShowMoreGame, setShowMoreGame);
    TOLLAN_FIELD(bool, showRatingPage_, getShowRatingPage, setShowRatingPage);
    TOLLAN_FIELD(bool, showGameWall_, getShowGameWall, setShowGameWall);
    TOLLAN_FIELD(bool, showRewardVideo_, getShowRewardVideo, setShowRewardVideo);
    TOLLAN_FIELD(float, hBannerDuration_, getHBannerDuration, setHBannerDuration, 2.0f);
    TOLLAN_FIELD(bool, cbVideoFirst_, getCBVideoFirst, setCBVideoFirst);
    TOLLAN_FIELD(float, cbVideoRate_, getCBVideoRate, setCBVideoRate, 0.5f);
    TOLLAN_FIELD(float, cbInterstitialRate_, getCbInterstitialRate, setCbInterstitialRate, 0.5f);
    TOLLAN_FIELD(std::string, cbInterstitialLocation_, getCbInterstitialLocation, setCbInterstitialLocation, "None");
    TOLLAN_FIELD(bool, staIsLastFalls_, getStaIsLastFalls, setStaIsLastFalls, true);
    TOLLAN_FIELD(bool, staIsRetention_, getStaIsRetention, setStaIsRetention, true);
    TOLLAN_FIELD(bool, staIsPassedFalls_, getStaIsPassedFalls, setStaIsPassedFalls, true);
    TOLLAN_FIELD(std::string, staCountries_, getStaCountries, setStaCountries, "US,CA,AU,GB,DE,FR");
    TOLLAN_FIELD(std::string, localCbVersion_, getLocalCbVersion, setLocalCbVersion, "1.0.0");

    TOLLAN_FIELD(Settings<bool>, gameFunctionSettingBool_, getGameFunctionSettingBool, setGameFunctionSettingBool);
    TOLLAN_FIELD(Settings<float>, gameFunctionSettingFloat_, getGameFunctionSettingFloat, setGameFunctionSettingFloat);
    TOLLAN_FIELD(Settings<std::string>, gameFunctionSettingString_, getGameFunctionSettingString,
                 setGameFunctionSettingString);
};

}  // namespace tollan

// The remote configuration. A member that is missing or mistyped is reported and keeps its value; only a text that is
// not JSON is unusable.
#pragma once

#include <map>

#include "Sdk/Config/Serializable.h"

namespace tollan {

struct AppConfigItem : Serializable {
    AppConfigItem() : Serializable("AppConfigItem", Use::Read) {}
    void describe(Fields& fields) override;

    bool showStartInterstitial = false;
    bool showStickee = false;
    bool showLocalCbInterstitial = false;
    bool showChargingBoost = false;
    bool showFriendGame = false;
    bool showMoreGame = false;
    bool showRatingPage = false;
    bool showGameWall = false;
    bool showRewardVideo = false;
    float hBannerDuration = 2.0f;
    bool cbVideoFirst = false;
    float cbVideoRate = 0.5f;
    float cbInterstitialRate = 0.5f;
    std::string cbInterstitialLocation = "None";
    bool staIsLastFalls = true;
    bool staIsRetention = true;
    bool staIsPassedFalls = true;
    std::string staCountries = "US,CA,AU,GB,DE,FR";
    std::string localCbVersion = "1.0.0";

    std::map<std::string, bool> gameFunctionSettingBool;
    std::map<std::string, float> gameFunctionSettingFloat;
    std::map<std::string, std::string> gameFunctionSettingString;
};

}  // namespace tollan

#include "Sdk/Config/AppConfigItem.h"

namespace tollan {

void AppConfigItem::describe(Fields& fields) {
    const auto member = [&](const char* name, auto& value) { fields.tolerant([&] { fields.member(name, value); }); };
    member("show_start_interstitial", showStartInterstitial);
    member("show_stickee", showStickee);
    member("show_local_cb_interstritial", showLocalCbInterstitial);
    member("show_charging_boost", showChargingBoost);
    member("show_friend_game", showFriendGame);
    member("show_more_games", showMoreGame);
    member("show_rating_page", showRatingPage);
    member("show_game_wall", showGameWall);
    member("show_rewarded_video", showRewardVideo);
    member("hbanner_duration", hBannerDuration);
    member("cb_video_first", cbVideoFirst);
    member("cb_video_rate", cbVideoRate);
    member("cb_interstitial_rate", cbInterstitialRate);
    member("cb_interstitial_location", cbInterstitialLocation);
    member("sta_wgg", staIsLastFalls);
    member("sta_lc", staIsRetention);
    member("sta_gg", staIsPassedFalls);
    member("sta_countries", staCountries);
    member("local_cb_version", localCbVersion);

    gameFunctionSettingBool.clear();
    gameFunctionSettingFloat.clear();
    gameFunctionSettingString.clear();
    const auto store = [this](const std::string& key, const Fields::Setting& setting) {
        if (const auto* flag = std::get_if<bool>(&setting)) gameFunctionSettingBool[key] = *flag;
        if (const auto* number = std::get_if<float>(&setting)) gameFunctionSettingFloat[key] = *number;
        if (const auto* text = std::get_if<std::string>(&setting)) gameFunctionSettingString[key] = *text;
    };
    fields.tolerant([&] { fields.freeMembers("game_function_setting", store); });
}

}  // namespace tollan

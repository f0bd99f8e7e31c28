#include "Sdk/Config/AppConfigItem.h"

namespace tollan {

void AppConfigItem::describe(Fields& fields) {
    const auto member = [&](const char* name, auto& value) { fields.tolerant([&] { fields.member(name, value); }); };
    member("show_start_interstitial", showStartInterstitial_);
    member("show_stickee", showStickee_);
    member("show_local_cb_interstritial", showLocalCbInterstitial_);
    member("show_charging_boost", showChargingBoost_);
    member("show_friend_game", showFriendGame_);
    member("show_more_games", showMoreGame_);
    member("show_rating_page", showRatingPage_);
    member("show_game_wall", showGameWall_);
    member("show_rewarded_video", showRewardVideo_);
    member("hbanner_duration", hBannerDuration_);
    member("cb_video_first", cbVideoFirst_);
    member("cb_video_rate", cbVideoRate_);
    member("cb_interstitial_rate", cbInterstitialRate_);
    member("cb_interstitial_location", cbInterstitialLocation_);
    member("sta_wgg", staIsLastFalls_);
    member("sta_lc", staIsRetention_);
    member("sta_gg", staIsPassedFalls_);
    member("sta_countries", staCountries_);
    member("local_cb_version", localCbVersion_);

    gameFunctionSettingBool_.clear();
    gameFunctionSettingFloat_.clear();
    gameFunctionSettingString_.clear();
    const auto store = [this](const std::string& key, const Fields::Setting& setting) {
        if (const auto* flag = std::get_if<bool>(&setting)) gameFunctionSettingBool_[key] = *flag;
        if (const auto* number = std::get_if<float>(&setting)) gameFunctionSettingFloat_[key] = *number;
        if (const auto* text = std::get_if<std::string>(&setting)) gameFunctionSettingString_[key] = *text;
    };
    fields.tolerant([&] { fields.freeMembers("game_function_setting", store); });
}

}  // namespace tollan

#include "Sdk/Config/AppConfig.h"

AppConfig* AppConfig::getInstance() {
    static AppConfig instance;
    return &instance;
}

bool AppConfig::getIsStartInterstitial() const {
    return false;
}

bool AppConfig::getIsStickee() const {
    return false;
}

bool AppConfig::getIsLocalCBInterstititial() const {
    return false;
}

bool AppConfig::getIsChargingBoost() const {
    return false;
}

bool AppConfig::getIsFriendGame() const {
    return false;
}

bool AppConfig::getIsMoreGame() const {
    return false;
}

bool AppConfig::getIsRatingPage() const {
    return false;
}

bool AppConfig::getIsGameWall() const {
    return false;
}

bool AppConfig::getIsRewardVideo() const {
    return false;
}

float AppConfig::getHBannerShowTime() const {
    return 2;
}

bool AppConfig::getIsCBVideoFirst() const {
    return false;
}

float AppConfig::getCBVideoRate() const {
    return .5f;
}

float AppConfig::getCBInterstitialRate() const {
    return .5f;
}

std::string AppConfig::getCBInterstitialLocation() const {
    return "None";
}

bool AppConfig::getStaIsLastFalls() const {
    return true;
}

bool AppConfig::getStaIsRetention() const {
    return true;
}

bool AppConfig::getStaIsPassedFalls() const {
    return true;
}

std::string AppConfig::getStaCountries() const {
    return "US,CA,AU,GB,DE,FR";
}

bool AppConfig::getGameFunctionSettingBool(const std::string&, bool fallback) const {
    return fallback;
}
float AppConfig::getGameFunctionSettingFloat(const std::string&, float fallback) const {
    return fallback;
}
std::string AppConfig::getGameFunctionSettingString(const std::string&, const std::string& fallback) const {
    return fallback;
}
void AppConfig::cacheAppConfig() {}
CustomCBData AppConfig::getCustomCBData() const {
    return {};
}
void AppConfig::setCurrentCustomCBShowed() const {}

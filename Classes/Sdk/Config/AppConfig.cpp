#include "Sdk/Config/AppConfig.h"

#include "Sdk/Config/AppConfigManager.h"
#include "Sdk/Promotion/LocalCBManager.h"

using namespace tollan;

namespace {

std::shared_ptr<const AppConfigItem> current() {
    return AppConfigManager::getInstance()->getAppConfigItem();
}

template <class T>
T lookUp(const std::map<std::string, T>& settings, const std::string& key, const T& fallback) {
    const auto found = settings.find(key);
    return found == settings.end() ? fallback : found->second;
}

}  // namespace

AppConfig* AppConfig::getInstance() {
    return Singleton<AppConfig>::getInstance();
}

bool AppConfig::getIsStartInterstitial() const {
    return current()->showStartInterstitial;
}

bool AppConfig::getIsStickee() const {
    return current()->showStickee;
}

bool AppConfig::getIsLocalCBInterstititial() const {
    return current()->showLocalCbInterstitial;
}

bool AppConfig::getIsChargingBoost() const {
    return current()->showChargingBoost;
}

bool AppConfig::getIsFriendGame() const {
    return current()->showFriendGame;
}

bool AppConfig::getIsMoreGame() const {
    return current()->showMoreGame;
}

bool AppConfig::getIsRatingPage() const {
    return current()->showRatingPage;
}

bool AppConfig::getIsGameWall() const {
    return current()->showGameWall;
}

bool AppConfig::getIsRewardVideo() const {
    return current()->showRewardVideo;
}

float AppConfig::getHBannerShowTime() const {
    return current()->hBannerDuration;
}

bool AppConfig::getIsCBVideoFirst() const {
    return current()->cbVideoFirst;
}

float AppConfig::getCBVideoRate() const {
    return current()->cbVideoRate;
}

float AppConfig::getCBInterstitialRate() const {
    return current()->cbInterstitialRate;
}

std::string AppConfig::getCBInterstitialLocation() const {
    return current()->cbInterstitialLocation;
}

bool AppConfig::getStaIsLastFalls() const {
    return current()->staIsLastFalls;
}

bool AppConfig::getStaIsRetention() const {
    return current()->staIsRetention;
}

bool AppConfig::getStaIsPassedFalls() const {
    return current()->staIsPassedFalls;
}

std::string AppConfig::getStaCountries() const {
    return current()->staCountries;
}

bool AppConfig::getGameFunctionSettingBool(const std::string& key, bool fallback) const {
    return lookUp(current()->gameFunctionSettingBool, key, fallback);
}

float AppConfig::getGameFunctionSettingFloat(const std::string& key, float fallback) const {
    return lookUp(current()->gameFunctionSettingFloat, key, fallback);
}

std::string AppConfig::getGameFunctionSettingString(const std::string& key, const std::string& fallback) const {
    return lookUp(current()->gameFunctionSettingString, key, fallback);
}

void AppConfig::cacheAppConfig() {
    AppConfigManager::getInstance()->startAppConfig();
}

CustomCBData AppConfig::getCustomCBData() const {
    const LocalCBItem item = LocalCBManager::getInstance()->getLocalCBItem();
    if (!item.isAvailable()) return {};
    return {.theId = item.theId,
            .name = item.name,
            .description = item.description,
            .weight = item.weight,
            .bundleId = item.package,
            .imageURL = item.imageURL,
            .storeURL = item.storeURL,
            .localImagePath = item.getLocalImagePath()};
}

void AppConfig::setCurrentCustomCBShowed() const {
    LocalCBManager* banners = LocalCBManager::getInstance();
    banners->setLocalCBIsPresented(banners->getLocalCBItem());
}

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
    return current()->getShowStartInterstitial();
}

bool AppConfig::getIsStickee() const {
    return current()->getShowStickee();
}

bool AppConfig::getIsLocalCBInterstititial() const {
    return current()->getShowLocalCbInterstitial();
}

bool AppConfig::getIsChargingBoost() const {
    return current()->getShowChargingBoost();
}

bool AppConfig::getIsFriendGame() const {
    return current()->getShowFriendGame();
}

bool AppConfig::getIsMoreGame() const {
    return current()->getShowMoreGame();
}

bool AppConfig::getIsRatingPage() const {
    return current()->getShowRatingPage();
}

bool AppConfig::getIsGameWall() const {
    return current()->getShowGameWall();
}

bool AppConfig::getIsRewardVideo() const {
    return current()->getShowRewardVideo();
}

float AppConfig::getHBannerShowTime() const {
    return current()->getHBannerDuration();
}

bool AppConfig::getIsCBVideoFirst() const {
    return current()->getCBVideoFirst();
}

float AppConfig::getCBVideoRate() const {
    return current()->getCBVideoRate();
}

float AppConfig::getCBInterstitialRate() const {
    return current()->getCbInterstitialRate();
}

std::string AppConfig::getCBInterstitialLocation() const {
    return current()->getCbInterstitialLocation();
}

bool AppConfig::getStaIsLastFalls() const {
    return current()->getStaIsLastFalls();
}

bool AppConfig::getStaIsRetention() const {
    return current()->getStaIsRetention();
}

bool AppConfig::getStaIsPassedFalls() const {
    return current()->getStaIsPassedFalls();
}

std::string AppConfig::getStaCountries() const {
    return current()->getStaCountries();
}

bool AppConfig::getGameFunctionSettingBool(const std::string& key, bool fallback) const {
    return lookUp(current()->getGameFunctionSettingBool(), key, fallback);
}

float AppConfig::getGameFunctionSettingFloat(const std::string& key, float fallback) const {
    return lookUp(current()->getGameFunctionSettingFloat(), key, fallback);
}

std::string AppConfig::getGameFunctionSettingString(const std::string& key, const std::string& fallback) const {
    return lookUp(current()->getGameFunctionSettingString(), key, fallback);
}

void AppConfig::cacheAppConfig() {
    AppConfigManager::getInstance()->startAppConfig();
}

CustomCBData AppConfig::getCustomCBData() const {
    const LocalCBItem item = LocalCBManager::getInstance()->getLocalCBItem();
    if (!item.isAvailable()) return {};
    CustomCBData banner;
    banner.theId = item.getTheId();
    banner.name = item.getName();
    banner.description = item.getDescription();
    banner.weight = item.getWeight();
    banner.bundleId = item.getPackage();
    banner.imageURL = item.getImageURL();
    banner.storeURL = item.getStoreURL();
    banner.setLocalImagePath(item.getLocalImagePath());
    return banner;
}

void AppConfig::setCurrentCustomCBShowed() const {
    LocalCBManager* banners = LocalCBManager::getInstance();
    banners->setLocalCBIsPresented(banners->getLocalCBItem());
}

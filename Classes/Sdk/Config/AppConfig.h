// The game's read-only view of the remote configuration. Until one has been downloaded, answers come from the one that
// an earlier run stored, else from the packaged one, else from built-in defaults. Any thread may ask.
#pragma once

#include <functional>
#include <string>

/// The custom cross banner to show now.
struct CustomCBData {
    int theId = -1;  ///< -1 when the record holds no banner.
    std::string name;
    std::string description;
    int weight = 0;
    std::string bundleId;
    std::string imageURL;
    std::string storeURL;
    std::string localImagePath;

    virtual const std::string& getLocalImagePath() const { return localImagePath; }
    virtual void setLocalImagePath(const std::string& path) { localImagePath = path; }
    bool isAvailable() const { return theId != -1 && !getLocalImagePath().empty(); }

    /// Keeps nothing: the banners ask the device themselves what is installed.
    static void setInstalledChecker(const std::function<bool(const CustomCBData&)>&) {}
};

class AppConfig {
public:
    static AppConfig* getInstance();

    bool getIsStartInterstitial() const;
    bool getIsStickee() const;
    bool getIsLocalCBInterstititial() const;
    bool getIsChargingBoost() const;
    bool getIsFriendGame() const;
    bool getIsMoreGame() const;
    bool getIsRatingPage() const;
    bool getIsGameWall() const;
    bool getIsRewardVideo() const;
    float getHBannerShowTime() const;
    bool getIsCBVideoFirst() const;
    float getCBVideoRate() const;
    float getCBInterstitialRate() const;
    std::string getCBInterstitialLocation() const;
    bool getStaIsLastFalls() const;
    bool getStaIsRetention() const;
    bool getStaIsPassedFalls() const;
    std::string getStaCountries() const;

    bool getGameFunctionSettingBool(const std::string& key, bool fallback) const;
    float getGameFunctionSettingFloat(const std::string& key, float fallback) const;
    std::string getGameFunctionSettingString(const std::string& key, const std::string& fallback) const;

    /// Queues the download and returns at once.
    void cacheAppConfig();
    void cacheAppConfigInner() { cacheAppConfig(); }

    /// Answers the same banner until it is reported as shown.
    CustomCBData getCustomCBData() const;
    void setCurrentCustomCBShowed() const;
};

// The adapters on Android: the answers come from the static methods of the SDK's Java class TNHelper, and packaged
// files from the app's assets. With no Java side the answers are empty, zero or false.
#pragma once

#include "Sdk/Network/Adapters.h"

namespace tollan {

class DeviceInfoManagerAndroid final : public DeviceInfoManager {
public:
    std::string getDeviceId() const override;
    DeviceType getDeviceType() const override { return DeviceType::Android; }
    std::string getOSName() const override { return "android"; }
    int getDeviceWidth() const override;
    int getDeviceHeight() const override;
    DeviceDirection getDeviceDirection() const override { return DeviceDirection::Portrait; }
    std::string getPackageName() const override;
    std::string getAppVersion() const override;
    std::string getCountry() const override;
    Language getLanguage() const override;
    Platform getPlatform() const override { return Platform::GooglePlay; }
    /// This platform's store has no page to prepare, and only one way to open.
    void preloadStoreURL(const std::string& /*package*/, const std::string& /*storeURL*/) const override {}
    void openStoreURL(const std::string& package, const std::string& storeURL, StoreJumpAction) const override;
    bool getAppIsInstalled(const std::string& package) const override;
    void setWeakupCallback(std::function<void()> callback) override { onWake_.set(std::move(callback)); }
    void setSleepCallback(std::function<void()> callback) override { onSleep_.set(std::move(callback)); }
    bool getNetworkIsAvailable() const override;

    /// The app's lifecycle as the Java side reports it, for the whole process.
    static void appDidPause();
    static void appDidResume();

private:
    Guarded<std::function<void()>> onSleep_;
    Guarded<std::function<void()>> onWake_;
};

class FileManagerAndroid final : public FileManager {
public:
    /// From now on packaged files are read from the folder that the app's asset manager stands for.
    static void setAssetManager(const std::string& assetFolder);

    std::string getWritablePath() const override;
    std::string getPackagePathForFile(const std::string& path) const override {
        return path.empty() ? path : "assets/" + path;
    }
    bool isFileExistInternal(const std::string& path) const override;
    std::optional<std::string> getData(const std::string& path, bool text) const override;

private:
    std::string locate(const std::string& path) const;

    Guarded<std::string> assetFolder_;
};

}  // namespace tollan

// Everything that the SDK asks of the platform: device facts, files, stored settings and localized texts. Any thread
// may ask. With no Java side the answers are empty, zero, false or the caller's default, and nothing is stored.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Network/Guarded.h"
#include "Sdk/Network/Singleton.h"
#include "Sdk/Network/Types.h"

namespace tollan {

class DeviceInfoManager : public Singleton<DeviceInfoManager> {
public:
    std::string getDeviceId() const;
    /// Overrides the Java side's id, unless it is empty.
    void setDeviceId(const std::string& id);

    DeviceType getDeviceType() const { return DeviceType::Android; }
    Platform getPlatform() const { return Platform::GooglePlay; }
    std::string getOSName() const { return "android"; }
    DeviceDirection getDeviceDirection() const { return DeviceDirection::Portrait; }
    int getDeviceWidth() const;
    int getDeviceHeight() const;

    std::string getPackageName() const;
    std::string getAppVersion() const;
    /// In lower case.
    std::string getCountry() const;
    static std::string convertCountry(const std::string& country);
    Language getLanguage() const;
    bool getNetworkIsAvailable() const;
    bool getAppIsInstalled(const std::string& package) const;

    /// This platform's store has no page to prepare, and only one way to open.
    void preloadStoreURL(const std::string& /*package*/, const std::string& /*storeURL*/) const {}
    void openStoreURL(const std::string& package, const std::string& storeURL, StoreJumpAction) const;

    void setSleepCallback(std::function<void()> callback) { onSleep_.set(std::move(callback)); }
    void setWeakupCallback(std::function<void()> callback) { onWake_.set(std::move(callback)); }
    void appDidPause() const { onSleep_.call(); }
    void appDidResume() const { onWake_.call(); }

private:
    Guarded<std::string> deviceId_;
    Guarded<std::function<void()>> onSleep_;
    Guarded<std::function<void()>> onWake_;
};

/// A path that does not begin with "/" names a packaged file, with or without "assets/" in front.
class FileManager : public Singleton<FileManager> {
public:
    void setAssetManager(const std::string& assetFolder) { assetFolder_.set(assetFolder); }

    /// Ends with "/", or is empty.
    std::string getWritablePath() const;
    /// The path of that name in the writable directory; empty when there is no name or no such directory.
    std::string getWritablePathForFile(const std::string& name) const;
    std::string getPackagePathForFile(const std::string& path) const { return path.empty() ? path : "assets/" + path; }
    bool isAbsolutePath(const std::string& path) const { return path.starts_with('/'); }
    std::string getFileNameOfPath(const std::string& path) const { return path.substr(path.rfind('/') + 1); }
    /// The name under which a packaged file really lies. This platform renames none.
    std::string getNewFilename(const std::string& name) const { return name; }

    bool isFileExist(const std::string& path) const;
    std::optional<std::string> getDataFromFile(const std::string& path) const;
    std::string getStringFromFile(const std::string& path) const { return getDataFromFile(path).value_or(""); }

    /// All or nothing: on failure, and for no bytes at all, the old file stays.
    bool writeDataToFile(std::string_view bytes, const std::string& path) const;
    bool writeStringToFile(const std::string& text, const std::string& path) const {
        return writeDataToFile(text, path);
    }

private:
    std::string locate(const std::string& path) const;

    Guarded<std::string> assetFolder_;
};

/// The SDK's own settings, apart from the game's.
class UserDefaultManager : public Singleton<UserDefaultManager> {
public:
    bool getBoolForKey(const std::string& key, bool fallback) const;
    int getIntegerForKey(const std::string& key, int fallback) const;
    float getFloatForKey(const std::string& key, float fallback) const;
    double getDoubleForKey(const std::string& key, double fallback) const;
    std::string getStringForKey(const std::string& key, const std::string& fallback = {}) const;

    // Each value lasts from the moment it is set; there is nothing to flush.
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
};

struct Localization {
    static std::string getLocalizedString(const std::string& key);
};

inline DeviceInfoManager& device() {
    return *DeviceInfoManager::getInstance();
}

inline FileManager& files() {
    return *FileManager::getInstance();
}

inline UserDefaultManager& settings() {
    return *UserDefaultManager::getInstance();
}

}  // namespace tollan

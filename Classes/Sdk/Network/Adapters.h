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

/// Device facts and the app's lifecycle. The platform's form gives the answers; the id that the Java side reports
/// later is kept here.
class DeviceInfoManager : private Singleton<DeviceInfoManager> {
public:
    static DeviceInfoManager* getInstance();
    virtual ~DeviceInfoManager() = default;

    virtual std::string getDeviceId() const = 0;
    virtual DeviceType getDeviceType() const = 0;
    virtual std::string getOSName() const = 0;
    virtual int getDeviceWidth() const = 0;
    virtual int getDeviceHeight() const = 0;
    virtual DeviceDirection getDeviceDirection() const = 0;
    virtual std::string getPackageName() const = 0;
    virtual std::string getAppVersion() const = 0;
    /// In lower case.
    virtual std::string getCountry() const = 0;
    virtual Language getLanguage() const = 0;
    virtual Platform getPlatform() const = 0;
    virtual void preloadStoreURL(const std::string& package, const std::string& storeURL) const = 0;
    virtual void openStoreURL(const std::string& package, const std::string& storeURL, StoreJumpAction) const = 0;
    virtual bool getAppIsInstalled(const std::string& package) const = 0;
    /// Each replaces the one set before.
    virtual void setWeakupCallback(std::function<void()> callback) = 0;
    virtual void setSleepCallback(std::function<void()> callback) = 0;
    virtual bool getNetworkIsAvailable() const = 0;
    virtual std::string convertCountry(const std::string& country) const;

    /// Overrides the Java side's id, unless it is empty.
    void setDeviceId(const std::string& id);

protected:
    /// Empty until an id is set.
    std::string getDeviceIdOverride() const { return deviceId_.get(); }

private:
    Guarded<std::string> deviceId_;
};

/// A path that does not begin with "/" names a packaged file, with or without "assets/" in front. The platform's form
/// finds and reads the files; writing and naming are the same everywhere.
class FileManager : private Singleton<FileManager> {
public:
    static FileManager* getInstance();
    virtual ~FileManager() = default;

    /// Ends with "/", or is empty.
    virtual std::string getWritablePath() const = 0;
    virtual std::string getPackagePathForFile(const std::string& path) const = 0;
    virtual bool isFileExist(const std::string& path) const { return isFileExistInternal(path); }
    virtual bool isAbsolutePath(const std::string& path) const { return path.starts_with('/'); }
    virtual std::string getFileNameOfPath(const std::string& path) const { return path.substr(path.rfind('/') + 1); }
    virtual bool writeStringToFile(const std::string& text, const std::string& path) const {
        return writeDataToFile(text, path);
    }
    /// All or nothing: on failure, and for no bytes at all, the old file stays.
    virtual bool writeDataToFile(std::string_view bytes, const std::string& path) const;
    virtual std::string getStringFromFile(const std::string& path) const { return getData(path, true).value_or(""); }
    virtual std::optional<std::string> getDataFromFile(const std::string& path) const { return getData(path, false); }
    /// The name under which a packaged file really lies.
    virtual std::string getNewFilename(const std::string& name) const { return name; }
    virtual bool isFileExistInternal(const std::string& path) const = 0;
    /// Nothing for no path and for a packaged file that is not there; no bytes for a file of the device that cannot be
    /// read. Text and bytes read alike, as a string always ends in a zero byte.
    virtual std::optional<std::string> getData(const std::string& path, bool text) const = 0;

    /// The path of that name in the writable directory; empty when there is no name or no such directory.
    std::string getWritablePathForFile(const std::string& name) const;

    // A file in the writable directory that a server sent, as long as it is within the limit of its kind. One that is
    // over it is removed, with a line in the log, and counts as missing.
    std::optional<size_t> getServerFileSize(const std::string& path, size_t limit) const;
    std::optional<std::string> getServerFile(const std::string& path, size_t limit) const;
    /// The one rule for a kept file that is damaged, cut, garbled or over its kind's size: it is renamed to the first
    /// free name of "<path>.damaged", "<path>.damaged2", ..., never over an earlier one, with one line that names it
    /// and the reason, so that the caller's packaged default or a fresh file takes its place. Returns the new name,
    /// empty when the file could not be moved (then it is removed, so that it is never read again).
    std::string setAside(const std::string& path, const std::string& reason) const;
    /// The check of a kept file before it is opened or written: anything in its place that is no regular file (a
    /// folder, a link, any other kind) is set aside, with one line that says what it is. A link is moved itself, and
    /// what it points to stays untouched. True when something was set aside.
    bool setAsideOtherKind(const std::string& path) const;
    /// Empty for a regular file or for nothing, else what lies there: "it is a folder", "it is a symbolic link", ...
    static std::string kindFault(const std::string& path);

    /// A kept file that cannot be written costs one line, however often it fails, until it is written again, which
    /// costs one more.
    static void reportUnwritten(const std::string& path, const std::string& problem);
    static void reportWritten(const std::string& path);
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

#include "Sdk/Network/AdaptersAndroid.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "Sdk/Network/JavaBridge.h"

namespace tollan {
namespace {

constexpr const char* kHelper = "TNHelper";
constexpr std::string_view kAssetsPrefix = "assets/";

std::string helperText(const char* method) {
    return JavaBridge::call<std::string>(kHelper, method);
}

}  // namespace

DeviceInfoManager* DeviceInfoManager::getInstance() {
    return &onlyOne<DeviceInfoManagerAndroid>();
}

std::string DeviceInfoManagerAndroid::getDeviceId() const {
    const std::string id = getDeviceIdOverride();
    return id.empty() ? helperText("getDeviceId") : id;
}

int DeviceInfoManagerAndroid::getDeviceWidth() const {
    return JavaBridge::call<int>(kHelper, "getDeviceWidth");
}

int DeviceInfoManagerAndroid::getDeviceHeight() const {
    return JavaBridge::call<int>(kHelper, "getDeviceHeight");
}

std::string DeviceInfoManagerAndroid::getPackageName() const {
    return helperText("getPackageName");
}

std::string DeviceInfoManagerAndroid::getAppVersion() const {
    return helperText("getAppVersion");
}

std::string DeviceInfoManagerAndroid::getCountry() const {
    return convertCountry(helperText("getCountry"));
}

Language DeviceInfoManagerAndroid::getLanguage() const {
    return TypeConvert::toLanguage(helperText("getLanguage"));
}

bool DeviceInfoManagerAndroid::getNetworkIsAvailable() const {
    return JavaBridge::call<bool>(kHelper, "getNetworkIsAvailable");
}

bool DeviceInfoManagerAndroid::getAppIsInstalled(const std::string& package) const {
    return JavaBridge::call<bool>(kHelper, "getAppIsInstalled", package);
}

void DeviceInfoManagerAndroid::openStoreURL(const std::string& package, const std::string& storeURL,
                                            StoreJumpAction) const {
    JavaBridge::call(kHelper, "openStoreURL", package, storeURL);
}

void DeviceInfoManagerAndroid::appDidPause() {
    onlyOne<DeviceInfoManagerAndroid>().onSleep_.call();
}

void DeviceInfoManagerAndroid::appDidResume() {
    onlyOne<DeviceInfoManagerAndroid>().onWake_.call();
}

FileManager* FileManager::getInstance() {
    return &onlyOne<FileManagerAndroid>();
}

void FileManagerAndroid::setAssetManager(const std::string& assetFolder) {
    onlyOne<FileManagerAndroid>().assetFolder_.set(assetFolder);
}

std::string FileManagerAndroid::getWritablePath() const {
    const std::string folder = helperText("getWritablePath");
    return folder.empty() ? folder : folder + "/";
}

std::string FileManagerAndroid::locate(const std::string& path) const {
    if (isAbsolutePath(path)) return path;
    const std::string folder = assetFolder_.get();
    if (path.empty() || folder.empty()) return {};
    return folder + "/" + getNewFilename(path.substr(path.starts_with(kAssetsPrefix) ? kAssetsPrefix.size() : 0));
}

bool FileManagerAndroid::isFileExistInternal(const std::string& path) const {
    const std::string place = locate(path);
    struct stat status;
    return stat(place.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(place.c_str(), R_OK) == 0;
}

std::optional<std::string> FileManagerAndroid::getData(const std::string& path, bool /*text*/) const {
    if (path.empty()) return std::nullopt;
    // A file of the device that cannot be read gives no bytes; a packaged one that is not there gives nothing at all.
    if (!isFileExistInternal(path)) {
        if (isAbsolutePath(path)) return std::string();
        Console::log("asset is nullptr");
        return std::nullopt;
    }
    std::ifstream file(locate(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace tollan

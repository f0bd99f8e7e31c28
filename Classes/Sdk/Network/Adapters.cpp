#include "Sdk/Network/Adapters.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "Sdk/Network/JavaBridge.h"
#include "Sdk/Network/Utilities.h"

namespace tollan {
namespace {

constexpr const char* kHelper = "TNHelper";
constexpr const char* kStore = "TNUserDefault";
constexpr std::string_view kAssetsPrefix = "assets/";

std::string helperText(const char* method) {
    return JavaBridge::call<std::string>(kHelper, method);
}

bool writeWhole(std::string_view bytes, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

std::string DeviceInfoManager::getDeviceId() const {
    const std::string id = deviceId_.get();
    return id.empty() ? helperText("getDeviceId") : id;
}

void DeviceInfoManager::setDeviceId(const std::string& id) {
    if (!id.empty()) deviceId_.set(id);
}

int DeviceInfoManager::getDeviceWidth() const {
    return JavaBridge::call<int>(kHelper, "getDeviceWidth");
}

int DeviceInfoManager::getDeviceHeight() const {
    return JavaBridge::call<int>(kHelper, "getDeviceHeight");
}

std::string DeviceInfoManager::getPackageName() const {
    return helperText("getPackageName");
}

std::string DeviceInfoManager::getAppVersion() const {
    return helperText("getAppVersion");
}

std::string DeviceInfoManager::getCountry() const {
    return convertCountry(helperText("getCountry"));
}

std::string DeviceInfoManager::convertCountry(const std::string& country) {
    return StringUtil::tolower(country.c_str());
}

Language DeviceInfoManager::getLanguage() const {
    return TypeConvert::toLanguage(helperText("getLanguage"));
}

bool DeviceInfoManager::getNetworkIsAvailable() const {
    return JavaBridge::call<bool>(kHelper, "getNetworkIsAvailable");
}

bool DeviceInfoManager::getAppIsInstalled(const std::string& package) const {
    return JavaBridge::call<bool>(kHelper, "getAppIsInstalled", package);
}

void DeviceInfoManager::openStoreURL(const std::string& package, const std::string& storeURL, StoreJumpAction) const {
    JavaBridge::call(kHelper, "openStoreURL", package, storeURL);
}

std::string FileManager::getWritablePath() const {
    const std::string folder = helperText("getWritablePath");
    return folder.empty() ? folder : folder + "/";
}

std::string FileManager::getWritablePathForFile(const std::string& name) const {
    const std::string folder = getWritablePath();
    return folder.empty() || name.empty() ? "" : folder + name;
}

std::string FileManager::locate(const std::string& path) const {
    if (isAbsolutePath(path)) return path;
    const std::string folder = assetFolder_.get();
    if (path.empty() || folder.empty()) return {};
    return folder + "/" + getNewFilename(path.substr(path.starts_with(kAssetsPrefix) ? kAssetsPrefix.size() : 0));
}

bool FileManager::isFileExist(const std::string& path) const {
    const std::string place = locate(path);
    struct stat status;
    return stat(place.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(place.c_str(), R_OK) == 0;
}

std::optional<std::string> FileManager::getDataFromFile(const std::string& path) const {
    if (!isFileExist(path)) {
        if (!isAbsolutePath(path)) Console::log("asset is nullptr");
        return std::nullopt;
    }
    std::ifstream file(locate(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

bool FileManager::writeDataToFile(std::string_view bytes, const std::string& path) const {
    if (path.empty() || bytes.empty()) return false;
    const std::string draft = path + ".part";
    if (writeWhole(bytes, draft) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

bool UserDefaultManager::getBoolForKey(const std::string& key, bool fallback) const {
    return JavaBridge::callOr(fallback, kStore, "getBoolForKey", key, fallback);
}

int UserDefaultManager::getIntegerForKey(const std::string& key, int fallback) const {
    return JavaBridge::callOr(fallback, kStore, "getIntegerForKey", key, fallback);
}

float UserDefaultManager::getFloatForKey(const std::string& key, float fallback) const {
    return JavaBridge::callOr(fallback, kStore, "getFloatForKey", key, fallback);
}

double UserDefaultManager::getDoubleForKey(const std::string& key, double fallback) const {
    return JavaBridge::callOr(fallback, kStore, "getDoubleForKey", key, fallback);
}

std::string UserDefaultManager::getStringForKey(const std::string& key, const std::string& fallback) const {
    return JavaBridge::callOr(fallback, kStore, "getStringForKey", key, fallback);
}

void UserDefaultManager::setBoolForKey(const std::string& key, bool value) {
    JavaBridge::call(kStore, "setBoolForKey", key, value);
}

void UserDefaultManager::setIntegerForKey(const std::string& key, int value) {
    JavaBridge::call(kStore, "setIntegerForKey", key, value);
}

void UserDefaultManager::setFloatForKey(const std::string& key, float value) {
    JavaBridge::call(kStore, "setFloatForKey", key, value);
}

void UserDefaultManager::setDoubleForKey(const std::string& key, double value) {
    JavaBridge::call(kStore, "setDoubleForKey", key, value);
}

void UserDefaultManager::setStringForKey(const std::string& key, const std::string& value) {
    JavaBridge::call(kStore, "setStringForKey", key, value);
}

std::string Localization::getLocalizedString(const std::string& key) {
    return JavaBridge::call<std::string>(kHelper, "getLocalizedString", key);
}

}  // namespace tollan

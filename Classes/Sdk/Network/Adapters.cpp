#include "Sdk/Network/Adapters.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "Sdk/Network/JavaBridge.h"
#include "Sdk/Network/Utilities.h"

namespace tollan {
namespace {

constexpr const char* kHelper = "TNHelper";
constexpr const char* kStore = "TNUserDefault";
constexpr const char* kDamaged = ".damaged";

bool writeWhole(std::string_view bytes, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

void DeviceInfoManager::setDeviceId(const std::string& id) {
    if (!id.empty()) deviceId_.set(id);
}

std::string DeviceInfoManager::convertCountry(const std::string& country) const {
    return StringUtil::tolower(country.c_str());
}

std::string FileManager::getWritablePathForFile(const std::string& name) const {
    const std::string folder = getWritablePath();
    return folder.empty() || name.empty() ? "" : folder + name;
}

std::optional<size_t> FileManager::getServerFileSize(const std::string& path, size_t limit) const {
    std::error_code failure;
    if (!isAbsolutePath(path) || !isFileExist(path) || !std::filesystem::is_regular_file(path, failure)) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    if (failure) return std::nullopt;
    if (size <= limit) return size;
    setAside(path, StringUtil::format("%ju bytes, over the %zu that a file of its kind may hold", size, limit));
    return std::nullopt;
}

std::string FileManager::setAside(const std::string& path, const std::string& reason) const {
    Console::warn("%s is set aside: %s", path.c_str(), reason.c_str());
    std::error_code failure;
    std::string aside = path + kDamaged;
    for (int number = 2; std::filesystem::exists(aside, failure); ++number)
        aside = path + kDamaged + std::to_string(number);
    if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
    std::filesystem::remove(path, failure);
    return {};
}

std::optional<std::string> FileManager::getServerFile(const std::string& path, size_t limit) const {
    return getServerFileSize(path, limit) ? getDataFromFile(path) : std::nullopt;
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

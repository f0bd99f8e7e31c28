/*
 * Connects the SDK to the device: files directly through the system, stored settings and localized
 * texts through Java. Server files are checked for kind and size before they are loaded, and
 * whatever does not fit is renamed out of the way so that its path is free again. Writing goes to
 * a draft that is renamed over the target once complete, so a failed write leaves an earlier
 * regular file as it was. Write failures are remembered by path, to log changes of state and not
 * repeats.
 */
#include "Sdk/Network/Adapters.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

#include "Sdk/Network/JavaBridge.h"
#include "Sdk/Network/Utilities.h"

namespace tollan {
namespace {

constexpr const char* kHelper = "TNHelper";
constexpr const char* kStore = "TNUserDefault";
constexpr const char* kDamaged = ".damaged";

struct OtherKind {
    mode_t type;
    const char* fault;
};
// The texts complete the log line of `setAside`, after the path and a colon.
constexpr OtherKind kOtherKinds[] = {
    {S_IFDIR, "it is a folder"},  {S_IFLNK, "it is a symbolic link"}, {S_IFIFO, "it is a pipe"},
    {S_IFSOCK, "it is a socket"}, {S_IFCHR, "it is a device"},        {S_IFBLK, "it is a device"},
};

bool isAnything(const std::string& path) {
    struct stat status {};
    // `lstat` does not follow links, so a link whose target is gone still counts as something.
    return ::lstat(path.c_str(), &status) == 0;
}

/// A link or a folder that lies under the draft's name is set aside, never written through.
int openDraft(const std::string& draft) {
    // O_NOFOLLOW makes a link fail with ELOOP, and a folder fails with EISDIR. O_TRUNC clears what
    // an interrupted write left behind.
    constexpr int kDraftFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW;
    const int file = ::open(draft.c_str(), kDraftFlags, 0644);
    // Other errors, such as a full disk, go straight back to the caller. A second try is made only
    // after something was found under the name and dealt with.
    if (file >= 0 || (errno != ELOOP && errno != EISDIR) || !files().setAsideOtherKind(draft)) return file;
    return ::open(draft.c_str(), kDraftFlags, 0644);
}

bool writeWhole(std::string_view bytes, const std::string& path) {
    const int file = openDraft(path);
    if (file < 0) return false;
    while (!bytes.empty()) {
        // One call may take fewer bytes than offered: of 100 it may take 60, and the next round
        // offers the other 40. An interrupted call is repeated.
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(written);
    }
    // The bytes are flushed before the caller renames the draft, so that the final name does not
    // come to stand for contents that never reached the disk.
    const bool complete = bytes.empty() && ::fsync(file) == 0;
    // Closing comes first in the condition, so the descriptor is released even after a failed
    // write.
    return ::close(file) == 0 && complete;
}

/// The kept files that could not be written, until they are written again.
struct Unwritable {
    std::mutex lock;
    std::set<std::string> paths;
};

// Never destroyed: the worker still writes at exit.
Unwritable& unwritable() {
    static auto* instance = new Unwritable;
    return *instance;
}

/// Whether the file's state changed.
bool markUnwritable(const std::string& path, bool cannotWrite) {
    Unwritable& files = unwritable();
    const std::lock_guard lock(files.lock);
    // Three failures in a row give true once; the next success gives true once more, and later
    // ones give false.
    return cannotWrite ? files.paths.insert(path).second : files.paths.erase(path) > 0;
}

}  // namespace

void DeviceInfoManager::setDeviceId(const std::string& id) {
    // An empty id does not replace one that is already known.
    if (!id.empty()) deviceId_.set(id);
}

std::string DeviceInfoManager::convertCountry(const std::string& country) const {
    return StringUtil::tolower(country.c_str());
}

std::string FileManager::getWritablePathForFile(const std::string& name) const {
    const std::string folder = getWritablePath();
    // With either part missing the result is empty, not a bare folder or a relative path. No
    // separator is added, so the folder must end with one.
    return folder.empty() || name.empty() ? "" : folder + name;
}

std::optional<size_t> FileManager::getServerFileSize(const std::string& path, size_t limit) const {
    std::error_code failure;
    // Order matters: another kind of entry is moved away before the existence check, and in that
    // case there is no file left to measure.
    if (!isAbsolutePath(path) || setAsideOtherKind(path) || !isFileExist(path) ||
        !std::filesystem::is_regular_file(path, failure)) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    // Checked before the comparison, because a failed `file_size` returns the largest possible
    // number, which would look like an oversized file.
    if (failure) return std::nullopt;
    // The limit itself is allowed: with a limit of 1000, 1000 bytes pass and 1001 are set aside.
    if (size <= limit) return size;
    setAside(path, StringUtil::format("%ju bytes, over the %zu that a file of its kind may hold", size, limit));
    return std::nullopt;
}

std::string FileManager::setAside(const std::string& path, const std::string& reason) const {
    Console::warn("%s is set aside: %s", path.c_str(), reason.c_str());
    std::error_code failure;
    std::string aside = path + kDamaged;
    // Looks for a free name, so that earlier damaged copies are kept: first ".damaged", then
    // ".damaged2", ".damaged3" and so on.
    for (int number = 2; isAnything(aside); ++number) aside = path + kDamaged + std::to_string(number);
    if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
    // When renaming fails, the entry is given up to free the path. The empty result says that no
    // copy was kept, not that the removal worked.
    std::filesystem::remove(path, failure);
    return {};
}

bool FileManager::setAsideOtherKind(const std::string& path) const {
    const std::string fault = kindFault(path);
    if (!fault.empty()) setAside(path, fault);
    // True means that another kind was found, even if it could not be moved.
    return !fault.empty();
}

std::string FileManager::kindFault(const std::string& path) {
    struct stat status {};
    // Nothing there and a regular file both count as no fault, so an empty result does not prove
    // that the file exists.
    if (::lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return {};
    for (const OtherKind& kind : kOtherKinds) {
        // The mask drops the permission bits. The types share bits among themselves, so they are
        // compared whole.
        if ((status.st_mode & S_IFMT) == kind.type) return kind.fault;
    }
    return "it is no regular file";
}

void FileManager::reportUnwritten(const std::string& path, const std::string& problem) {
    if (markUnwritable(path, true)) Console::warn("cannot write %s: %s", path.c_str(), problem.c_str());
}

void FileManager::reportWritten(const std::string& path) {
    // Called after every successful write, but silent unless an earlier failure was recorded for
    // the path.
    if (markUnwritable(path, false)) Console::warn("%s can be written again", path.c_str());
}

std::optional<std::string> FileManager::getServerFile(const std::string& path, size_t limit) const {
    // The size is checked first, so an oversized file is not loaded into memory.
    return getServerFileSize(path, limit) ? getDataFromFile(path) : std::nullopt;
}

bool FileManager::writeDataToFile(std::string_view bytes, const std::string& path) const {
    // Empty contents are refused, so an empty reply cannot wipe out a good copy.
    if (path.empty() || bytes.empty()) return false;
    setAsideOtherKind(path);
    // The draft lies beside its target, because a rename replaces a file in one step only within
    // one file system.
    const std::string draft = path + ".part";
    if (writeWhole(bytes, draft) && std::rename(draft.c_str(), path.c_str()) == 0) {
        reportWritten(path);
        return true;
    }
    // Saved at once, since removing the draft may change `errno` before the message is made.
    const int problem = errno;
    std::remove(draft.c_str());
    reportUnwritten(path, std::strerror(problem));
    return false;
}

bool UserDefaultManager::getBoolForKey(const std::string& key, bool fallback) const {
    // The fallback is passed twice: to `callOr`, and to the Java method as its last argument. The
    // other getters do the same.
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
    // The setters return nothing, so a caller does not learn from them whether the value was
    // stored.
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

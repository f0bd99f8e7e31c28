/*
 * Resolves names to existing files through the search folders and then the asset root, and
 * replaces files by writing a draft beside them and renaming it into place. Folders, search paths
 * and the record of failed writes live in one process-wide object. A write first makes the folder
 * and moves aside anything that is no regular file, then syncs the draft before the rename.
 * Failures under the writable directory are remembered by path, so that a lasting problem is
 * logged once and its end is logged too.
 */
#include "Engine/Storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>

#include "Engine/Base/Log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

// Paths here are joined by plain concatenation, so every folder has to end in a slash.
std::string withSlash(const std::string& folder) {
    return folder.ends_with('/') ? folder : folder + '/';
}

std::string absoluteFolder(const std::string& directory) {
    std::error_code ignored;
    // Normalised as text, without asking the disk: "/a/b/../c" becomes "/a/c/", and links are not
    // resolved.
    return withSlash(fs::absolute(directory, ignored).lexically_normal());
}

std::string defaultWritablePath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored. HOME comes next, and the current folder serves when that is
    // unset or empty.
    if (data && data[0] == '/') return withSlash(data) + "kelbra/";
    const char* home = std::getenv("HOME");
    return absoluteFolder(home && *home ? home : ".") + ".local/share/kelbra/";
}

struct Folders {
    std::string assets = withSlash(ENGINE_ASSET_ROOT);
    std::vector<std::string> searched;
    std::string writable = defaultWritablePath();
    bool writableMade = false;
    /// The kept files that could not be written, until they are written again.
    std::set<std::string> unwritable;
    // Guards the set of failed paths alone; the folders and search paths are read and changed
    // without it.
    std::mutex unwritableLock;
};

// Never destroyed: the game's singletons still use files at exit.
Folders& folders() {
    // Built on first use, so code that runs during static initialisation can already call in here.
    static auto* instance = new Folders;
    return *instance;
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    // Follows links, so a link to a regular file counts as one. An error counts as no file.
    return fs::is_regular_file(path, ignored);
}

void makeFolder(const std::string& path) {
    std::error_code ignored;
    // A failure is not reported here; it shows when a file in the folder cannot be opened.
    fs::create_directories(path, ignored);
}

/// Whether the kept file's state changed.
bool markUnwritable(const std::string& path, bool unwritable) {
    const std::lock_guard lock(folders().unwritableLock);
    // The set itself tells whether anything changed: a second insert or an erase of an absent path
    // gives false, which keeps repeated failures quiet.
    return unwritable ? folders().unwritable.insert(path).second : folders().unwritable.erase(path) > 0;
}

bool isAnything(const std::string& path) {
    struct stat status {};
    // Looks at the name itself, so a link that points nowhere still counts as taking it.
    return ::lstat(path.c_str(), &status) == 0;
}

struct OtherKind {
    mode_t type;
    const char* fault;
};
constexpr OtherKind kOtherKinds[] = {
    {S_IFDIR, "it is a folder"},  {S_IFLNK, "it is a symbolic link"}, {S_IFIFO, "it is a pipe"},
    {S_IFSOCK, "it is a socket"}, {S_IFCHR, "it is a device"},        {S_IFBLK, "it is a device"},
};

/// A link or a folder that lies under the draft's name is set aside, never written through.
int openDraft(const std::string& draft) {
    constexpr int kDraftFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW;
    const int file = ::open(draft.c_str(), kDraftFlags, 0644);
    // These two errors mean a link or a folder under the draft's name. Any other error is returned
    // as it is, with errno left for the caller's report.
    if (file >= 0 || (errno != ELOOP && errno != EISDIR) || !setAsideOtherKind(draft)) return file;
    return ::open(draft.c_str(), kDraftFlags, 0644);
}

bool writeAndSync(const std::string& path, std::string_view bytes) {
    const int file = openDraft(path);
    if (file < 0) return false;
    // A write may take only part of the bytes, so the rest is offered again: of 10,000 bytes,
    // 4,096 taken leave 5,904. An interrupted call is repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(written);
    }
    // The data must reach the disk before the caller renames the draft, or a crash could leave the
    // final name on incomplete contents.
    const bool complete = bytes.empty() && ::fdatasync(file) == 0;
    // Close comes first in the condition so that the descriptor is released after a failure as
    // well.
    return ::close(file) == 0 && complete;
}

}  // namespace

const std::string& assetRoot() {
    return folders().assets;
}

void setAssetRoot(const std::string& directory) {
    folders().assets = absoluteFolder(directory);
}

const std::vector<std::string>& searchPaths() {
    return folders().searched;
}

void addSearchPath(const std::string& folder) {
    auto& searched = folders().searched;
    // A repeated folder keeps its first place in the order. Spelling decides, so "ui" and "ui/"
    // count as two.
    if (std::ranges::find(searched, folder) == searched.end()) searched.push_back(folder);
}

void clearSearchPaths() {
    folders().searched.clear();
}

const std::string& writablePath() {
    // The flag is set along with the test, so the folder is made once for each path that is set.
    if (!std::exchange(folders().writableMade, true)) makeFolder(folders().writable);
    return folders().writable;
}

void setWritablePath(const std::string& directory) {
    folders().writable = absoluteFolder(directory);
    folders().writableMade = false;
    const std::lock_guard lock(folders().unwritableLock);
    // The record belongs to the former folder; a failure in the new one is to be logged afresh.
    folders().unwritable.clear();
}

std::string fullPath(const std::string& name) {
    // An absolute path is checked as it stands and never searched for.
    if (name.starts_with('/')) return isFile(name) ? name : "";
    for (const auto& folder : searchPaths()) {
        // With the root "/data/" and the folder "ui", the name "a.png" is tried as
        // "/data/ui/a.png" before "/data/a.png".
        std::string path = (folder.starts_with('/') ? "" : assetRoot()) + withSlash(folder) + name;
        if (isFile(path)) return path;
    }
    return isFile(assetRoot() + name) ? assetRoot() + name : "";
}

bool exists(const std::string& name) {
    return !fullPath(name).empty();
}

bool isPackaged(const std::string& path) {
    // The root's closing slash matters: without it, "/data2/x" would pass as lying in "/data".
    return path.starts_with(assetRoot());
}

std::optional<Version> versionOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    // Joined into one number to compare: 2 seconds and 5 nanoseconds give 2,000,000,005.
    const auto nanoseconds = [](const timespec& time) { return int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; };
    return Version{.device = status.st_dev,
                   .node = status.st_ino,
                   .size = status.st_size,
                   .modified = nanoseconds(status.st_mtim),
                   .changed = nanoseconds(status.st_ctim)};
}

std::string folderOf(const std::string& path) {
    // Without a slash, rfind returns npos, and adding 1 wraps it to 0, which gives the empty
    // string.
    return path.substr(0, path.rfind('/') + 1);
}

std::optional<std::string> read(const std::string& name) {
    const std::string path = fullPath(name);
    if (path.empty()) {
        log::error("missing file \"%s\"", name.c_str());
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so the position is its size. A failed open gives -1, which
    // becomes 0 here and is caught by the read below.
    std::string bytes(std::max<std::streamoff>(file.tellg(), 0), '\0');
    if (file.seekg(0).read(bytes.data(), std::ssize(bytes))) return bytes;
    log::error("cannot read \"%s\"", path.c_str());
    return std::nullopt;
}

bool write(const std::string& path, std::string_view bytes) {
    makeFolder(folderOf(path));
    setAsideOtherKind(path);
    // The draft lies in the same folder, since a rename replaces a file in one step only within
    // one file system.
    const std::string draft = path + ".part";
    if (writeAndSync(draft, bytes) && ::rename(draft.c_str(), path.c_str()) == 0) {
        reportWritten(path);
        return true;
    }
    // Saved before the draft is removed, as that call may overwrite errno.
    const int problem = errno;
    remove(draft);
    reportUnwritten(path, std::strerror(problem));
    return false;
}

void reportUnwritten(const std::string& path, const std::string& problem) {
    const std::string what = "cannot write \"" + path + "\": " + problem;
    // Files outside the writable directory are not recorded, so each of their failures is logged.
    if (!path.starts_with(folders().writable)) return log::error("%s", what.c_str());
    if (!markUnwritable(path, true)) return;
    log::error("%s; playing on, but it cannot be saved while this lasts", what.c_str());
}

void reportWritten(const std::string& path) {
    if (markUnwritable(path, false)) log::warning("\"%s\" can be written again", path.c_str());
}

bool remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

std::string moveAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // Counts up until a name is free, because a rename would silently replace an older damaged
    // file.
    for (int number = 2; isAnything(aside); ++number) aside = path + ".damaged" + std::to_string(number);
    return ::rename(path.c_str(), aside.c_str()) == 0 ? aside : "";
}

std::string kindFault(const std::string& path) {
    struct stat status {};
    // A path that cannot be examined is treated like one where nothing lies.
    if (::lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return {};
    for (const OtherKind& kind : kOtherKinds) {
        if ((status.st_mode & S_IFMT) == kind.type) return kind.fault;
    }
    return "it is no regular file";
}

bool setAsideOtherKind(const std::string& path) {
    const std::string fault = kindFault(path);
    if (!fault.empty()) setAside(path, fault);
    return !fault.empty();
}

std::string setAside(const std::string& path, const std::string& fault) {
    const std::string aside = moveAside(path);
    // If no rename works, deletion is tried so that the damaged file does not stay in place; the
    // returned name is then empty.
    if (aside.empty()) remove(path);
    log::error("damaged file \"%s\" (%s); kept as \"%s\"", path.c_str(), fault.c_str(), aside.c_str());
    return aside;
}

}  // namespace engine::files

// Packaged files, found through the search paths, and the player's own files in the writable directory.
// Every operation takes either a name below the search paths or an absolute path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

/// The folder of the packaged files, ending in "/". It starts as the folder that the build bakes into.
const std::string& assetRoot();
void setAssetRoot(const std::string& directory);

/// Folders below the asset root (or absolute ones), searched in order. The asset root itself is searched last.
const std::vector<std::string>& searchPaths();
void addSearchPath(const std::string& folder);
void clearSearchPaths();

/// The folder for the player's files, ending in "/". It starts as "$XDG_DATA_HOME/kelbra/" and is made on first use.
const std::string& writablePath();
void setWritablePath(const std::string& directory);

/// The absolute path of an existing file; empty, and not logged, when there is none.
std::string fullPath(const std::string& name);
bool exists(const std::string& name);

/// Whether an absolute path lies among the packaged files, which do not change while the game runs.
bool isPackaged(const std::string& path);

/// Tells one version of a file from the next: a file replaced by rename lies elsewhere on the disk, one written in
/// place has a new size or time.
struct Version {
    uint64_t device = 0;
    uint64_t node = 0;
    int64_t size = 0;
    int64_t modified = 0;  ///< Nanoseconds.
    int64_t changed = 0;   ///< Nanoseconds.
    bool operator==(const Version&) const = default;
};
/// Of the file at an absolute path; nothing when there is none.
std::optional<Version> versionOf(const std::string& path);

/// "a/b/" for "a/b/c.png"; empty for a bare name.
std::string folderOf(const std::string& path);

/// The bytes of a file. One that is missing or unreadable is logged as an error, so callers need not.
std::optional<std::string> read(const std::string& name);

/// Replaces the file at an absolute path in one step: a reader, or a crash, finds the old bytes or the new.
/// Makes the folders on the way. Whatever lies in its place that is no regular file is set aside first. A failure is
/// reported, and leaves no draft.
bool write(const std::string& path, std::string_view bytes);

/// Logs that a file could not be written. A kept file, in the writable directory, costs one line, however often it
/// fails, until it is written again; any other file costs a line each time.
void reportUnwritten(const std::string& path, const std::string& problem);
/// Logs that a kept file that could not be written has been written again; nothing for one that never failed.
void reportWritten(const std::string& path);

/// Deletes the file at an absolute path; false when there was none.
bool remove(const std::string& path);

/// Renames a damaged file to a free name ending in ".damaged", ".damaged2", ... and returns that; empty on failure.
std::string moveAside(const std::string& path);

/// What lies at a path where a kept file should be, in the words of a line: empty for a regular file or for nothing,
/// else "it is a folder", "it is a symbolic link", ... A link is judged itself, never what it points to.
std::string kindFault(const std::string& path);

/// The check of a kept file before it is opened: anything in its place that is no regular file (a folder, a link,
/// any other kind) is set aside with one line that says what it is, so that a fresh file takes its place. A link is
/// moved itself, and what it points to stays untouched. True when something was set aside.
bool setAsideOtherKind(const std::string& path);

/// The rule for a kept file that is damaged, cut or over its kind's size, for a caller that has not yet said so:
/// moves it aside with one line that names it and the fault, so that a default or a fresh file takes its place.
std::string setAside(const std::string& path, const std::string& fault);

}  // namespace engine::files

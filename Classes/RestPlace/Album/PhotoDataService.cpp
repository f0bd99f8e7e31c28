#include "RestPlace/Album/PhotoDataService.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <filesystem>
#include <optional>
#include <set>

#include "Engine/Backend/ImageCodec.h"
#include "Engine/Engine.h"

using namespace engine;

namespace {

constexpr std::string_view kPhotoPrefix = "ImageNo", kPhotoExtension = ".jpg";

std::string listPath() {
    return files::writablePath() + "photoData";
}

Photo photoOf(int no, const std::string& name, const std::string& date) {
    return {no, name, files::writablePath() + name, date};
}

std::string fileNameOf(int no) {
    return std::string(kPhotoPrefix) + std::to_string(no) + std::string(kPhotoExtension);
}

/// The number of a photo's file name, written as the album writes it: "ImageNo7.jpg", never "ImageNo07.jpg".
std::optional<int> numberOf(std::string_view name) {
    if (!name.starts_with(kPhotoPrefix) || !name.ends_with(kPhotoExtension)) return std::nullopt;
    const std::string_view digits =
        name.substr(kPhotoPrefix.size(), name.size() - kPhotoPrefix.size() - kPhotoExtension.size());
    int no = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), no);
    if (error != std::errc() || end != digits.data() + digits.size() || no < 0 || fileNameOf(no) != name) {
        return std::nullopt;
    }
    return no;
}

bool isTaken(int no) {
    return files::exists(files::writablePath() + fileNameOf(no));
}

std::string today() {
    const std::tm now = Clock::localTime();
    return format("%04d-%02d-%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

/// The numbers of the photo files in the writable folder, lowest first, gaps and all.
std::vector<int> numbersInFolder() {
    namespace fs = std::filesystem;
    std::vector<int> numbers;
    std::error_code error;
    for (fs::directory_iterator file(files::writablePath(), error), end; !error && file != end; file.increment(error)) {
        const auto no = numberOf(file->path().filename().native());
        // A link is counted too, so that the album sets it aside rather than show what it points to.
        if (no && (file->is_symlink(error) || file->is_regular_file(error))) numbers.push_back(*no);
    }
    if (error) log::error("cannot read the folder \"%s\": %s", files::writablePath().c_str(), error.message().c_str());
    std::ranges::sort(numbers);
    return numbers;
}

/// The photos whose list has been lost, in the order they were taken. Their dates went with it.
std::vector<Photo> unlistedPhotos() {
    std::vector<Photo> photos;
    for (const int no : numbersInFolder()) photos.push_back(photoOf(no, fileNameOf(no), ""));
    return photos;
}

/// Far above what the album holds: a hundred bytes a photo.
constexpr int64_t kListFileLimit = 1 << 20;
/// Far above what a photo takes, a few hundred kilobytes even on a large screen.
constexpr int64_t kPhotoFileLimit = 8 << 20;

std::string sizeFault(int64_t size, int64_t limit, const char* kind) {
    return format("%lld bytes, over the %lld that %s may hold", static_cast<long long>(size),
                  static_cast<long long>(limit), kind);
}

/// Why a photo's file cannot be shown, read within a photo's size and decoded in full; empty for a sound one.
std::string faultOfPhoto(const std::string& path, int64_t size) {
    if (size > kPhotoFileLimit) return sizeFault(size, kPhotoFileLimit, "a photo");
    if (size == 0) return "it is empty";
    const auto bytes = files::read(path);
    if (!bytes) return "it cannot be read";
    return codec::decode(*bytes) ? "" : "it does not decode";
}

std::vector<Photo> readList() {
    if (files::setAsideOtherKind(listPath())) return unlistedPhotos();
    const auto version = files::versionOf(listPath());
    if (!version) return unlistedPhotos();
    if (version->size > kListFileLimit) {
        files::setAside(listPath(), sizeFault(version->size, kListFileLimit, "the list of photos"));
        return unlistedPhotos();
    }
    const Value list = readValueList(listPath());  // Says in one line why a damaged one cannot be read.
    if (list.type() != Value::Type::Vector) {
        files::moveAside(listPath());
        return unlistedPhotos();
    }
    std::vector<Photo> photos;
    for (const Value& entry : list.asVector()) {
        photos.push_back(photoOf(entry["no"].asInt(), entry["name"].asString(), entry["formatDate"].asString()));
    }
    return photos;
}

bool writeList(const std::vector<Photo>& photos) {
    ValueVector entries;
    for (const Photo& photo : photos) {
        entries.push_back(ValueMap{{"no", photo.no}, {"name", photo.name}, {"formatDate", photo.formatDate}});
    }
    return writeValueList(listPath(), entries);
}

}  // namespace

const std::vector<Photo>& PhotoDataService::getAllPhotos() {
    if (photos_.empty()) photos_ = readList();
    return photos_;
}

std::vector<Photo> PhotoDataService::getAllPhotosOrderByNoDest() {
    std::vector<Photo> sorted = getAllPhotos();
    std::ranges::stable_sort(sorted, std::greater(), &Photo::no);
    return sorted;
}

bool PhotoDataService::canShow(const Photo& photo) {
    if (!numberOf(photo.name)) return files::exists(photo.path);  // Never moves a file that the album did not write.
    if (files::setAsideOtherKind(photo.path)) return false;
    const auto version = files::versionOf(photo.path);
    if (!version) return false;
    if (checkedFiles_.contains(photo.path) && checkedFiles_.at(photo.path) == *version) return true;
    if (const std::string fault = faultOfPhoto(photo.path, version->size); !fault.empty()) {
        files::setAside(photo.path, fault);
        return false;
    }
    checkedFiles_[photo.path] = *version;
    return true;
}

int PhotoDataService::nextFreeNumber() {
    std::set<int> listed;
    for (const Photo& photo : getAllPhotos()) listed.insert(photo.no);
    int no = photos_.empty() ? 0 : std::clamp(photos_.back().no, -1, INT_MAX / 2) + 1;
    while (listed.contains(no) || isTaken(no)) ++no;
    return no;
}

Photo PhotoDataService::saveNewPhoto(const RenderTexture& picture) {
    const int no = nextFreeNumber();
    const Photo photo = photoOf(no, fileNameOf(no), today());
    if (picture.save(photo.path)) {
        photos_.push_back(photo);
        if (writeList(photos_)) return photo;
        photos_.pop_back();
        files::remove(photo.path);
    }
    return {};
}

#include "RestPlace/Album/PhotoDataService.h"

#include <algorithm>
#include <climits>

#include "Engine/Engine.h"

using namespace engine;

namespace {

std::string listPath() {
    return files::writablePath() + "photoData";
}

Photo photoOf(int no, const std::string& name, const std::string& date) {
    return {no, name, files::writablePath() + name, date};
}

std::string fileNameOf(int no) {
    return format("ImageNo%d.jpg", no);
}

bool isTaken(int no) {
    return files::exists(files::writablePath() + fileNameOf(no));
}

std::string today() {
    const std::tm now = Clock::localTime();
    return format("%04d-%02d-%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

/// The photos whose list has been lost. Their dates went with it.
std::vector<Photo> unlistedPhotos() {
    std::vector<Photo> photos;
    for (int no = 0; isTaken(no); ++no) photos.push_back(photoOf(no, fileNameOf(no), ""));
    return photos;
}

/// Far above what the album holds: a hundred bytes a photo.
constexpr int64_t kListFileLimit = 1 << 20;

std::vector<Photo> readList() {
    const auto version = files::versionOf(listPath());
    if (!version) return unlistedPhotos();
    if (version->size > kListFileLimit) {
        files::setAside(listPath(),
                        format("%lld bytes, over the %lld that the list of photos may hold",
                               static_cast<long long>(version->size), static_cast<long long>(kListFileLimit)));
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

int PhotoDataService::nextFreeNumber() {
    int no = getAllPhotos().empty() ? 0 : std::clamp(photos_.back().no, -1, INT_MAX / 2) + 1;
    while (isTaken(no)) ++no;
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

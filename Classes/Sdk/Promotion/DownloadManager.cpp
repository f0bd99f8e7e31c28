#include "Sdk/Promotion/DownloadManager.h"

#include <algorithm>

#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/Requests.h"
#include "Sdk/Network/Schedule.h"
#include "Sdk/Network/Utilities.h"

namespace tollan {
namespace {

constexpr float kImageDownloadRetryInterval = 30;

/// The downloaders share one timer, whose firing retries each of them that has failed, so that no kind is left to wait
/// for its next list. Main thread only.
class Retries : public Singleton<Retries> {
public:
    void add(std::function<void()> retry) {
        waiting_.push_back(std::move(retry));
        Schedule::getInstance()->scheduleOnce([this] { fire(); }, kImageDownloadRetryInterval, "doDownload");
    }

private:
    void fire() {
        for (const auto& retry : std::exchange(waiting_, {})) retry();
    }

    std::vector<std::function<void()>> waiting_;
};

/// Such a picture is shown from the package whatever its address, so it is never fetched.
bool isPackaged(const PromotedApp& app) {
    return files().isFileExist(files().getPackagePathForFile(getPackagedImagePath(app.getImageURL())));
}

/// Why no view could show the picture; empty when one could. Its header is judged first, so that nothing decodes a
/// picture that announces more pixels than a view may hold.
std::string refusal(std::string_view picture) {
    const auto size = PictureUtil::announcedSize(picture);
    if (!size) return "it is neither a PNG nor a JPEG";
    if (std::max(size->width, size->height) > network::kPictureSideLimit) {
        return StringUtil::format("it announces %u x %u pixels, over the %u a side that a picture may have",
                                  size->width, size->height, network::kPictureSideLimit);
    }
    return PictureUtil::decodes(picture) ? "" : "it does not decode";
}

/// A saved copy that no view could show is set aside, so that the picture is fetched again in full.
bool isUsable(const std::string& path, size_t limit) {
    const auto picture = files().getServerFile(path, limit);
    if (!picture || picture->empty()) return false;
    const std::string reason = refusal(*picture);
    if (!reason.empty()) files().setAside(path, reason);
    return reason.empty();
}

/// A picture that no view could show counts as a failed download, and nothing of it is saved.
bool savePicture(const network::SavedCopy& copy, const network::HttpResponse& response) {
    const std::string reason = response.data.empty() ? "" : refusal(response.data);
    if (reason.empty()) return copy.save(response);
    Console::warn("the picture from %s is refused: %s", copy.url.c_str(), reason.c_str());
    return false;
}

}  // namespace

void ImageDownloader::setApps(const std::vector<PromotedApp>& apps) {
    std::lock_guard lock(mutex_);
    ++listSerial_;
    waitingApps.assign(apps.begin(), apps.end());
    downloadingApps.clear();
    cachedApps.clear();
    pendingImageURLs.clear();
    for (const PromotedApp& app : apps) {
        if (!isPackaged(app)) pendingImageURLs.insert(app.getImageURL());
    }
    fillQueue();
    doDownload();
}

void ImageDownloader::onAppPresented(const PromotedApp& app) {
    std::lock_guard lock(mutex_);
    const auto cached = std::ranges::find(cachedApps, app.getTag(), &PromotedApp::getTag);
    if (cached != cachedApps.end()) cachedApps.erase(cached);
    if (!cachedApps.empty()) return;
    fillQueue();
    if (!isDownloading) doDownload();
}

bool ImageDownloader::getAppIsDownloaded(const PromotedApp& app) const {
    std::lock_guard lock(mutex_);
    if (pendingImageURLs.contains(app.getImageURL())) return false;
    return isPackaged(app) || files().getServerFileSize(getItemImagePath(app), network::kPictureLimit).has_value();
}

bool ImageDownloader::getAppIsDownloading(const PromotedApp& app) const {
    std::lock_guard lock(mutex_);
    return std::ranges::count(downloadingApps, app.getImageURL(), &PromotedApp::getImageURL) > 0;
}

void ImageDownloader::fillQueue() {
    auto app = waitingApps.begin();
    while (app != waitingApps.end() && downloadingApps.size() < static_cast<unsigned>(getCache())) {
        if (!rule_.appIsAvailable(*app)) {
            ++app;
            continue;
        }
        if (!getAppIsDownloaded(*app) && !getAppIsDownloading(*app)) {
            downloadingApps.push_back(*app);
            cachedApps.push_back(*app);
        }
        app = waitingApps.erase(app);
    }
}

void ImageDownloader::doDownload() {
    isDownloading = !downloadingApps.empty();
    if (!isDownloading) return;
    const PromotedApp app = downloadingApps.front();
    Console::log("%s(%s) image download begin", kindName_, app.getPackage().c_str());
    downloadApp(app, [this, app, serial = listSerial_](bool succeeded) { onDownloaded(app, serial, succeeded); });
}

void ImageDownloader::downloadApp(const PromotedApp& app, std::function<void(bool)> completion) {
    const network::SavedCopy copy{
        .url = app.getImageURL().starts_with("//") ? "http:" + app.getImageURL() : app.getImageURL(),
        .path = files().getWritablePathForFile(getDownloadedImageName(app.getImageURL(), app.getPackage())),
        .limit = network::kPictureLimit};
    const bool usable = isUsable(copy.path, copy.limit);
    copy.conditionalGet(usable, {"ImageDownload", "Image Download"}, [=](const network::HttpResponse& response) {
        completion(response.succeed ? savePicture(copy, response) : response.code == network::kNotModified);
    });
}

void ImageDownloader::onDownloaded(const PromotedApp& app, unsigned listSerial, bool succeeded) {
    std::lock_guard lock(mutex_);
    if (listSerial != listSerial_) return;
    if (!succeeded) {
        return Retries::getInstance()->add([this, listSerial] {
            std::lock_guard retrying(mutex_);
            if (listSerial == listSerial_) doDownload();
        });
    }
    Console::log("%s(%s) image download finish", kindName_, app.getPackage().c_str());
    downloadingApps.pop_front();
    pendingImageURLs.erase(app.getImageURL());
    doDownload();
}

std::string AppScreenItem::getLocalImagePath() const {
    return DownloadManager<AppScreenItem>::getInstance()->localImagePath(*this);
}

std::string AppStickeeItem::getLocalImagePath() const {
    return DownloadManager<AppStickeeItem>::getInstance()->localImagePath(*this);
}

std::string LocalCBItem::getLocalImagePath() const {
    return DownloadManager<LocalCBItem>::getInstance()->localImagePath(*this);
}

}  // namespace tollan

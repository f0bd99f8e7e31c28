#include "Sdk/Promotion/DownloadManager.h"

#include <algorithm>

#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/Requests.h"
#include "Sdk/Network/Schedule.h"

namespace tollan {
namespace {

constexpr float kImageDownloadRetryInterval = 30;

/// The downloaders share one timer, whose firing retries each of them that has failed. Main thread only.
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

}  // namespace

void ImageDownloader::setApps(const std::vector<PromotedApp>& apps) {
    std::lock_guard lock(mutex_);
    ++listSerial_;
    waitingApps_.assign(apps.begin(), apps.end());
    downloadingApps_.clear();
    cachedApps_.clear();
    pendingImageURLs_.clear();
    for (const PromotedApp& app : apps) pendingImageURLs_.insert(app.imageURL);
    fillQueue();
    doDownload();
}

void ImageDownloader::onAppPresented(const PromotedApp& app) {
    std::lock_guard lock(mutex_);
    const auto cached = std::ranges::find(cachedApps_, app.tag, &PromotedApp::tag);
    if (cached != cachedApps_.end()) cachedApps_.erase(cached);
    if (!cachedApps_.empty()) return;
    fillQueue();
    if (!isDownloading_) doDownload();
}

bool ImageDownloader::getAppIsDownloaded(const PromotedApp& app) const {
    std::lock_guard lock(mutex_);
    return !pendingImageURLs_.contains(app.imageURL) && files().isFileExist(getItemImagePath(app));
}

bool ImageDownloader::getAppIsDownloading(const PromotedApp& app) const {
    std::lock_guard lock(mutex_);
    return std::ranges::count(downloadingApps_, app.imageURL, &PromotedApp::imageURL) > 0;
}

void ImageDownloader::fillQueue() {
    auto app = waitingApps_.begin();
    while (app != waitingApps_.end() && downloadingApps_.size() < static_cast<unsigned>(getCache())) {
        if (!rule_.appIsAvailable(*app)) {
            ++app;
            continue;
        }
        if (!getAppIsDownloaded(*app) && !getAppIsDownloading(*app)) {
            downloadingApps_.push_back(*app);
            cachedApps_.push_back(*app);
        }
        app = waitingApps_.erase(app);
    }
}

void ImageDownloader::doDownload() {
    isDownloading_ = !downloadingApps_.empty();
    if (!isDownloading_) return;
    const PromotedApp app = downloadingApps_.front();
    Console::log("%s image download begin", app.package.c_str());
    downloadApp(app, [this, app, serial = listSerial_](bool succeeded) { onDownloaded(app, serial, succeeded); });
}

void ImageDownloader::downloadApp(const PromotedApp& app, std::function<void(bool)> completion) {
    const network::SavedCopy copy{
        .url = app.imageURL.starts_with("//") ? "http:" + app.imageURL : app.imageURL,
        .path = files().getWritablePathForFile(getDownloadedImageName(app.imageURL, app.package))};
    const bool usable = !files().getStringFromFile(copy.path).empty();
    copy.conditionalGet(usable, {"ImageDownload", "Image Download"}, [=](const network::HttpResponse& response) {
        completion(response.succeed ? copy.save(response) : response.code == network::kNotModified);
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
    Console::log("%s image download finish", app.package.c_str());
    downloadingApps_.pop_front();
    pendingImageURLs_.erase(app.imageURL);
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

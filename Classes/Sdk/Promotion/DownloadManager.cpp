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

/// Such a picture is shown from the package whatever its address, once its list no longer waits for it.
bool isPackaged(const PromotedApp& app) {
    return files().isFileExist(files().getPackagePathForFile(getPackagedImagePath(app.getImageURL())));
}

/// An address of one character or none names no picture, and goes nowhere.
std::string requestURL(const std::string& imageURL) {
    if (imageURL.size() <= 1) return "";
    return imageURL.starts_with("//") ? "http:" + imageURL : imageURL;
}

constexpr PictureUtil::Limits kPictureLimits = {network::kPictureLimit, network::kPictureSideLimit};
/// Whether a saved copy is there that a view could show; one that no view could is set aside.
bool isUsable(const std::string& path) {
    const auto picture = files().getServerFile(path, network::kPictureLimit);
    if (!picture) return false;
    const std::string reason = PictureUtil::refusal(*picture, kPictureLimits);
    if (!reason.empty()) files().setAside(path, reason);
    return reason.empty();
}

}  // namespace

void ImageDownloader::setApps(const std::vector<PromotedApp>& apps) {
    std::lock_guard lock(mutex_);
    waitingApps.assign(apps.begin(), apps.end());
    downloadingApps.clear();
    cachedApps.clear();
    pendingImageURLs.clear();
    refusedImageURLs.clear();
    for (const PromotedApp& app : apps) pendingImageURLs.insert(app.getImageURL());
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

bool ImageDownloader::getAppIsRefused(const PromotedApp& app) const {
    std::lock_guard lock(mutex_);
    return refusedImageURLs.contains(app.getImageURL());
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
    downloadApp(app, [this, app](Outcome outcome) { onDownloaded(app, outcome); });
}

void ImageDownloader::downloadApp(const PromotedApp& app, std::function<void(Outcome)> completion) {
    const network::SavedCopy copy{
        .url = requestURL(app.getImageURL()),
        .path = files().getWritablePathForFile(getDownloadedImageName(app.getImageURL(), app.getPackage())),
        .limit = network::kPictureLimit};
    // An empty body is no picture to refuse: it is a download that failed, and is tried again like one.
    const auto refusal = [](std::string_view picture) {
        return picture.empty() ? "" : PictureUtil::refusal(picture, kPictureLimits);
    };
    const auto outcome = [copy](const network::HttpResponse& response) {
        if (response.code == network::kRefused) {
            Console::warn("the picture from %s is refused: %s", copy.url.c_str(), response.error.c_str());
            return Outcome::Refused;
        }
        if (response.succeed) return copy.save(response) ? Outcome::Kept : Outcome::Failed;
        return response.code == network::kNotModified ? Outcome::Kept : Outcome::Failed;
    };
    copy.conditionalGet(
        isUsable(copy.path) && copy.holdsBodyOfURL(), {"ImageDownload", "Image Download"},
        [=](const network::HttpResponse& response) { completion(outcome(response)); }, refusal);
}

// A reply to an earlier list's request counts too: it takes its own app out of the queue and starts the next download.
void ImageDownloader::onDownloaded(const PromotedApp& app, Outcome outcome) {
    std::lock_guard lock(mutex_);
    switch (outcome) {
        case Outcome::Failed:
            return Retries::getInstance()->add([this] {
                std::lock_guard retrying(mutex_);
                doDownload();
            });
        case Outcome::Refused:
            dropRefused(app);
            break;
        case Outcome::Kept:
            std::erase_if(downloadingApps, [&](const PromotedApp& queued) { return queued.getTag() == app.getTag(); });
            pendingImageURLs.erase(app.getImageURL());
            Console::log("%s(%s) image download finish", kindName_, app.getPackage().c_str());
            break;
    }
    doDownload();
}

// Bytes that arrived and do not decode never will: retried at the head of the queue, they would keep every picture
// behind them from being fetched. So the app leaves the queue and its batch, and its picture stays pending, never
// shown, until a new list names it again.
void ImageDownloader::dropRefused(const PromotedApp& app) {
    const auto isIt = [&](const PromotedApp& listed) { return listed.getTag() == app.getTag(); };
    std::erase_if(cachedApps, isIt);
    std::erase_if(downloadingApps, isIt);
    refusedImageURLs.insert(app.getImageURL());
    if (cachedApps.empty()) fillQueue();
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

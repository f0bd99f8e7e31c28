/*
 * Keeps the list of banners and hands out the smallest available one by the items' own ordering,
 * after drawing random weights. A list comes from disk at construction or from a server reply, and
 * either way goes through adopt, which draws an order and hands the pictures to the downloader. A
 * banner is passed over once its package is in showedPackages, and a new draw empties that set.
 * The list and the set share one mutex.
 */
#include "Sdk/Promotion/LocalCBManager.h"

#include <cstdlib>
#include <numeric>

#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/Addresses.h"
#include "Sdk/Network/Requests.h"
#include "Sdk/Network/TimeManager.h"
#include "Sdk/Network/WebManager.h"
#include "Sdk/Promotion/DownloadManager.h"

namespace tollan {
namespace {

constexpr int kLocalCBRetryTimes = 3;
constexpr float kLocalCBRetryInterval = 30;
constexpr int kFetchAllPictures = 65535;

/// The first number of the POSIX 48-bit generator for that seed, without touching the process's shared generator.
size_t drawFor(long seed) {
    drand48_data state;
    long number = 0;
    srand48_r(seed, &state);
    lrand48_r(&state, &number);
    return static_cast<size_t>(number);
}

ImageDownloader& downloader() {
    return *DownloadManager<LocalCBItem>::getInstance();
}

/// The packaged list names each picture by its path on the banners' host, which the deployment sets: while none is
/// set the address stays a bare path, which no request takes off the machine.
std::string onBannersHost(const std::string& imageURL) {
    const std::string base = kLocalCBConfigBaseURL / "";
    const size_t host = base.find("://");
    const size_t path = host == std::string::npos ? host : base.find('/', host + 3);
    // A full address, one that starts with two slashes, or a base without a host part leaves the
    // picture's address as it was.
    if (!imageURL.starts_with('/') || imageURL.starts_with("//") || path == std::string::npos) return imageURL;
    return base.substr(0, path) + imageURL;
}

}  // namespace

LocalCBManager::LocalCBManager()
    : file_(kLocalCBConfigFile, network::kBannerListLimit,
            {"requestLocalCB", kLocalCBRetryTimes, kLocalCBRetryInterval}) {
    const auto saved = file_.savedText();
    const auto text = saved ? saved : file_.packagedText();
    if (!text) return;
    RespondItemLocalCB stored;
    stored.deserialize(*text);
    std::vector<LocalCBItem> items = stored.getLocalCBItems();
    if (!saved) {
        for (LocalCBItem& item : items) item.setImageURL(onBannersHost(item.getImageURL()));
    }
    adopt(std::move(items));
}

void LocalCBManager::startLocalCB(const std::string& listName) {
    file_.fetch([this, listName](const RemoteFile::Outcome& tell) {
        WebManager::getInstance()->sendLocalCBRequest(
            listName, [this, tell](const RespondItemLocalCB& reply, const std::string&) {
                tell(reply.getSuccess());
                // A reply that says to use the cache still counts as a success for the retries,
                // but the present list, its order and its shown marks stay.
                if (reply.getSuccess() && !reply.getUseCache()) adopt(reply.getLocalCBItems());
            });
    });
}

void LocalCBManager::adopt(std::vector<LocalCBItem> items) {
    std::lock_guard lock(mutex_);
    localCBItems = std::move(items);
    randomCustomCBWeight();
    downloader().setCache(kFetchAllPictures);
    downloader().setApps({localCBItems.begin(), localCBItems.end()});
}

void LocalCBManager::randomCustomCBWeight() {
    showedPackages.clear();
    std::vector<int> pool(localCBItems.size());
    std::iota(pool.begin(), pool.end(), 0);
    const auto now = static_cast<long>(Clock::wholeSeconds());
    auto tag = static_cast<std::uint32_t>(now);
    for (LocalCBItem& item : localCBItems) {
        // The seed is the same for the whole loop, so the shrinking pool is what varies the index.
        // With three banners and a drawn number of 10, the indexes are 1, 0 and 0, and the weights
        // 1, 0 and 2. Erasing each pick keeps the weights distinct, and an empty list never
        // reaches the modulo.
        const auto drawn = pool.begin() + static_cast<long>(drawFor(now) % pool.size());
        item.setWeight(*drawn);
        item.setTag(++tag);
        pool.erase(drawn);
    }
}

const LocalCBItem* LocalCBManager::firstAvailable() const {
    const LocalCBItem* first = nullptr;
    for (const LocalCBItem& item : localCBItems) {
        // The comparison comes first, so the device is asked about a package only when that banner
        // would win.
        if ((!first || item < *first) && item.isAvailable()) first = &item;
    }
    return first;
}

LocalCBItem LocalCBManager::getLocalCBItem() {
    // The mutex must be recursive: isAvailable calls getLocalCBIsShowed, which locks it again on
    // this thread.
    std::lock_guard lock(mutex_);
    if (const LocalCBItem* item = firstAvailable()) return *item;
    // The new draw clears the shown marks, but a banner without a picture or with its app
    // installed stays unavailable, so the second search can still find nothing.
    randomCustomCBWeight();
    const LocalCBItem* item = firstAvailable();
    return item ? *item : LocalCBItem();
}

bool LocalCBManager::getLocalCBIsShowed(const LocalCBItem& item) const {
    std::lock_guard lock(mutex_);
    return showedPackages.contains(item.getPackage());
}

void LocalCBManager::setLocalCBIsPresented(const LocalCBItem& item) {
    std::lock_guard lock(mutex_);
    if (item.isAvailable()) showedPackages.insert(item.getPackage());
    downloader().onAppPresented(item);
}

bool LocalCBItem::isAvailable() const {
    return getTheId() != -1 && !getLocalImagePath().empty() && !device().getAppIsInstalled(getPackage()) &&
           !LocalCBManager::getInstance()->getLocalCBIsShowed(*this);
}

}  // namespace tollan

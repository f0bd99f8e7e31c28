// Fetches the pictures of one kind's list, one after another and a few ahead of their display. Each picture is fetched
// or confirmed once for every list before it counts as ready. Any thread may call it.
#pragma once

#include <list>
#include <mutex>
#include <set>

#include "Sdk/Promotion/AppMethodManager.h"

namespace tollan {

class ImageDownloader {
public:
    explicit ImageDownloader(const DisplayRule& rule) : rule_(rule) {}

    /// How many pictures make a batch. The next batch is fetched when all of this one have been presented.
    int getCache() const { return cache_; }
    void setCache(int count) { cache_ = count; }

    void setApps(const std::vector<PromotedApp>& apps);
    void onAppPresented(const PromotedApp& app);

    bool getAppIsDownloaded(const PromotedApp& app) const;
    bool getAppIsDownloading(const PromotedApp& app) const;
    /// Empty while the picture is not ready.
    std::string localImagePath(const PromotedApp& app) const {
        return getAppIsDownloaded(app) ? getItemImagePath(app) : "";
    }

private:
    void fillQueue();
    void doDownload();
    static void downloadApp(const PromotedApp& app, std::function<void(bool)> completion);
    void onDownloaded(const PromotedApp& app, unsigned listSerial, bool succeeded);

    const DisplayRule& rule_;
    std::atomic<int> cache_ = 0;

    mutable std::recursive_mutex mutex_;
    std::list<PromotedApp> waitingApps_;
    std::list<PromotedApp> downloadingApps_;  ///< The head is in transfer, or waits for its retry.
    std::list<PromotedApp> cachedApps_;       ///< The batch's apps that are still to be presented.
    std::set<std::string> pendingImageURLs_;
    bool isDownloading_ = false;
    unsigned listSerial_ = 0;  ///< Tells what an earlier list has left in flight.
};

template <class Item>
class DownloadManager : public ImageDownloader, public Singleton<DownloadManager<Item>> {
public:
    DownloadManager() : ImageDownloader(*AppMethodManager<Item>::getInstance()) {}
};

}  // namespace tollan

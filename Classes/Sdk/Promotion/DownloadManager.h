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
    ImageDownloader(const char* kindName, const DisplayRule& rule) : kindName_(kindName), rule_(rule) {}

    /// How many pictures make a batch. The next batch is fetched when all of this one have been presented.
    int getCache() const { return cache; }
    void setCache(int count) { cache = count; }

    /// Every picture of the list is fetched or confirmed once before it counts as ready, even one that the package
    /// holds.
    void setApps(const std::vector<PromotedApp>& apps);
    void onAppPresented(const PromotedApp& app);

    bool getAppIsDownloaded(const PromotedApp& app) const;
    bool getAppIsDownloading(const PromotedApp& app) const;
    /// Whether the picture came for this list and no view could show it, so that it will never be ready.
    bool getAppIsRefused(const PromotedApp& app) const;
    /// Empty while the picture is not ready.
    std::string localImagePath(const PromotedApp& app) const {
        return getAppIsDownloaded(app) ? getItemImagePath(app) : "";
    }

private:
    /// How a download of the queue's head ended: its picture is ready, the transfer failed and is tried again, or
    /// the picture came and no view could show it.
    enum class Outcome { Kept, Failed, Refused };

    void fillQueue();
    void doDownload();
    static void downloadApp(const PromotedApp& app, std::function<void(Outcome)> completion);
    void onDownloaded(const PromotedApp& app, Outcome outcome);
    void dropRefused(const PromotedApp& app);

    const char* kindName_;
    const DisplayRule& rule_;
    std::atomic<int> cache = 0;

    mutable std::recursive_mutex mutex_;
    std::list<PromotedApp> waitingApps;
    std::list<PromotedApp> downloadingApps;  ///< The head is in transfer, or waits for its retry.
    std::list<PromotedApp> cachedApps;       ///< The batch's apps that are still to be presented.
    std::set<std::string> pendingImageURLs;
    std::set<std::string> refusedImageURLs;  ///< Of this list.
    bool isDownloading = false;
};

template <class Item>
class DownloadManager : public ImageDownloader, public Singleton<DownloadManager<Item>> {
public:
    DownloadManager() : ImageDownloader(Item().recordName(), *AppMethodManager<Item>::getInstance()) {}
};

}  // namespace tollan

// The tracking queue: keeps shows, clicks and the app's ad events in "trackers.db" and uploads them in batches, at its
// start, on a timer and after a long sleep. It also passes on how long requests took. Any thread may call it.
#pragma once

#include <atomic>

#include "Sdk/Analytics/TracedItems.h"
#include "Sdk/Analytics/UploadChain.h"
#include "Sdk/Network/Guarded.h"
#include "Sdk/Network/Singleton.h"

namespace tollan {

class TrackManager : public Singleton<TrackManager> {
public:
    using TrackResultCallback =
        std::function<void(const std::string& event, const std::string& country, const std::string& value)>;

    TrackManager();

    /// Only the first call counts. Events that come before it are reported and lost.
    void start();
    /// Seconds between uploads; one within 0.1 s of the current interval changes nothing. At 0 an upload starts on
    /// every tick; a negative interval is refused.
    void setInterval(float seconds);
    void scheduleUpload();
    /// Starts both chains, unless an upload is running: one that has not ended since the last start. Whichever chain
    /// ends first ends the upload; a chain whose read failed does not, so that while the other runs on, or after both
    /// reads failed, no further upload starts.
    void doAutoUpload();

    void trackShow(const TracedItemShowSingle& show);
    void trackShow(const TracedItemShowGroup& shows);
    void trackClick(const TracedItemClickSingle& click);
    void trackUserAd(const UserTracedItemAd& ad);
    void trackUserAd(const UserTracedItemAdEcpm& ad);

    void setTrackResultCallback(TrackResultCallback callback) { onResult_.set(std::move(callback)); }
    void trackRequestRespondTime(const std::string& request, int seconds) const;

private:
    void initDB();
    /// Queues the insert of one show (type 0) or click (type 1).
    void addKelbraTrackToCaches(const std::string& text, Database::Key type);
    // One pass of each upload chain; neither starts while its own earlier pass is still running.
    void uploadUnsendedKelbraTracks() { promotions_.upload(); }
    void uploadUnsendedUserTracks() { userAds_.upload(); }

    Database database_;
    UploadChain promotions_;
    UploadChain userAds_;
    std::once_flag starting_;
    std::atomic<bool> started_ = false;
    std::atomic<float> interval_;
    bool uploading_ = false;  ///< The main thread's.
    Guarded<TrackResultCallback> onResult_;
};

}  // namespace tollan

/// Stamps the app's ad events with the device's clock and queues them.
struct KelbraUserTracker {
    static void start();
    static void traceAd(const std::string& countType, const std::string& adType, const std::string& platform);
    static void traceAdEcpm(const std::string& adType, const std::string& posType, const std::string& posId,
                            const std::string& platform, const std::string& platformId, int count);
};

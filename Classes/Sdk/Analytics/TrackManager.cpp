/*
 * Stores shows, clicks and ad events as rows of "trackers.db" and uploads them in batches, at the
 * start, on a timer and after a restart. Promotion events and user ad events each have an
 * `UploadChain` with its own table; the `prepare` function of the table turns stored rows into one
 * request and passes on whether it succeeded. Both chains share the database and the flag
 * `uploading_`, which holds back a new round. `KelbraUserTracker` at the end is the app's
 * entrance: it stamps ad events with the device's time and passes them on.
 */
#include "Sdk/Analytics/TrackManager.h"

#include <cmath>
#include <utility>

#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/AsyncTask.h"
#include "Sdk/Network/Schedule.h"
#include "Sdk/Network/TimeManager.h"
#include "Sdk/Network/WebManager.h"

namespace tollan {
namespace {

constexpr float kTrackingDataSendIntervalShort = 60;
constexpr float kTrackingServiceRestartInterval = 90;
constexpr float kIntervalTolerance = 0.1f;
constexpr int kLongestRespondTime = 60;
constexpr int kSecondsPerHour = 3600;
constexpr const char* kUploadTimer = "doAutoUpload";

// The kinds of row.
constexpr Database::Key kShow = 0;
// These numbers are stored in the rows, so changing them would misread rows already in the file. A
// row's kind comes back as text, hence the comparison through `to_string`.
constexpr Database::Key kClick = 1;
constexpr const char* kAd = "ads";
constexpr const char* kEcpmAd = "ecpm_ads";

using Rows = std::vector<Database::Row>;

void reportUnknown(const Database::Row& row) {
    UploadChain::reportFailure("Unknown event type:" + row.kind);
}

/// A text that cannot be read is reported by its record, which still goes up as far as it was read.
template <class Event>
Event readEvent(const Database::Row& row) {
    Event event;
    event.deserialize(row.text);
    return event;
}

// Sorts a batch into shows and clicks; a row of another kind is skipped. A null function stands
// for nothing to send. The upload captures a copy of the batch, because it runs after this
// function has returned.
UploadChain::Upload prepareActions(const Rows& rows) {
    std::vector<TracedItemShowSingle> shows;
    std::vector<TracedItemClickSingle> clicks;
    for (const Database::Row& row : rows) {
        if (row.kind == std::to_string(kShow)) shows.push_back(readEvent<TracedItemShowSingle>(row));
        if (row.kind == std::to_string(kClick)) clicks.push_back(readEvent<TracedItemClickSingle>(row));
    }
    if (shows.empty() && clicks.empty()) return nullptr;
    TracedItemActionGroup batch;
    batch.setShowItems(shows);
    batch.setClickItems(clicks);
    return [batch](const UploadChain::Outcome& tell) {
        WebManager::getInstance()->sendActionRequest(batch,
                                                     [tell](const RespondItem& reply) { tell(reply.getSuccess()); });
    };
}

// A later row counts as one event, so its own count is not read.
int mergedCount(const UserTracedItemAd& earlier, const UserTracedItemAd&) {
    return earlier.getCount() + 1;
}

// Counts of 3 and 4 give 7. The sum is formed in 64 bits, because an overflow of int would be
// undefined.
int mergedCount(const UserTracedItemAdEcpm& earlier, const UserTracedItemAdEcpm& later) {
    return static_cast<int>(std::int64_t{earlier.getCount()} + later.getCount());
}

/// Equal events of one hour become one.
template <class Event>
void merge(std::map<std::string, Event>& events, const Database::Row& row) {
    Event event = readEvent<Event>(row);
    // Integer division drops the rest of the hour: 7325 / 3600 * 3600 is 7200. This must precede
    // `getDescription`, which puts the time into the key; otherwise events would have to share a
    // second to merge.
    event.setTime(event.getTime() / kSecondsPerHour * kSecondsPerHour);
    // The first event of a key stays in the map, and its other fields stand for those merged into
    // it.
    const auto [entry, isNew] = events.try_emplace(event.getDescription(), event);
    if (!isNew) entry->second.setCount(mergedCount(entry->second, event));
}

UploadChain::Upload prepareUserAds(const Rows& rows) {
    std::map<std::string, UserTracedItemAd> ads;
    std::map<std::string, UserTracedItemAdEcpm> ecpmAds;
    for (const Database::Row& row : rows) {
        if (row.kind == kAd) {
            merge(ads, row);
        } else if (row.kind == kEcpmAd) {
            merge(ecpmAds, row);
        } else {
            reportUnknown(row);
        }
    }
    if (ads.empty() && ecpmAds.empty()) return nullptr;
    UserTracedItem batch;
    for (const auto& [description, ad] : ads) batch.pushAd(ad);
    for (const auto& [description, ad] : ecpmAds) batch.pushAd(ad);
    // `mutable` lets the upload fill its own copy. The device is read when the upload runs, so the
    // headers describe it at that time, not at the time of the events.
    return [batch](const UploadChain::Outcome& tell) mutable {
        batch.fillFromDevice();
        batch.setVersion(device().getAppVersion());
        WebManager::getInstance()->sendUserTrackRequest(batch,
                                                        [tell](const RespondItem& reply) { tell(reply.getSuccess()); });
    };
}

// The kind is a number in this table, `kShow` or `kClick`, and the text is the serialized event.
constexpr UploadChain::Table kPromotionTable{.name = "kelbra_track",
                                             .columns = "type INTEGER, status INTEGER, value TEXT",
                                             .kindColumn = "type",
                                             .textColumn = "value",
                                             .readsTextFirst = true,
                                             .recordsName = "kelbra",
                                             .prepare = prepareActions};
// The kind is a word in this table, `kAd` or `kEcpmAd`, so its column is TEXT.
constexpr UploadChain::Table kUserAdTable{.name = "user_ads_track",
                                          .columns = "status INTEGER, event_type TEXT, event_obj TEXT",
                                          .kindColumn = "event_type",
                                          .textColumn = "event_obj",
                                          .readsTextFirst = false,
                                          .recordsName = "user ad",
                                          .prepare = prepareUserAds};

}  // namespace

// The function given to either chain clears the same flag, the one that `doAutoUpload` sets.
TrackManager::TrackManager()
    : promotions_(database_, kPromotionTable, [this] { uploading_ = false; }),
      userAds_(database_, kUserAdTable, [this] { uploading_ = false; }),
      interval_(kTrackingDataSendIntervalShort) {}

void TrackManager::start() {
    std::call_once(starting_, [this] {
        // Comes first, so that the opening of the file is queued ahead of the first upload.
        initDB();
        // `scheduleUpload` returns at once while this is false, so it must be set before the first
        // call.
        started_ = true;
        const auto uploadNowAndOnTimer = [this] {
            doAutoUpload();
            scheduleUpload();
        };
        uploadNowAndOnTimer();
        TimeManager::getInstance()->setRestartCallback("TrackingService", kTrackingServiceRestartInterval, [=] {
            Schedule::getInstance()->performFunctionInMainThread(uploadNowAndOnTimer);
        });
    });
}

void TrackManager::initDB() {
    const auto open = [this, path = files().getWritablePathForFile("trackers.db")] {
        // The schemas come first, so that the tables exist when the restoring statements run.
        return database_.open(path,
                              {promotions_.schema(), userAds_.schema(), promotions_.restoring(), userAds_.restoring()});
    };
    addAsyncTask(open, [](bool succeeded) {
        if (!succeeded) UploadChain::reportFailure("Init DB");
    });
}

// With 60 in force, 60.05 leaves the timer alone and 61 sets it anew. Before `start` the value is
// just kept, and the first schedule uses it.
void TrackManager::setInterval(float seconds) {
    // An interval of 0 or less uploads on every tick: the timer fires once a tick for it.
    if (std::abs(seconds - interval_) <= kIntervalTolerance) return;
    interval_ = seconds;
    scheduleUpload();
}

void TrackManager::scheduleUpload() {
    if (!started_) return;
    // The timer of the old interval has to go before the new one takes its name.
    Schedule::getInstance()->unschedule(kUploadTimer);
    Schedule::getInstance()->schedule([this] { doAutoUpload(); }, interval_, kUploadTimer);
}

void TrackManager::doAutoUpload() {
    Schedule::getInstance()->performFunctionInMainThread([this] {
        // Tests and claims the flag in one step: a timer tick or a restart that finds it set
        // leaves without starting the chains again.
        if (std::exchange(uploading_, true)) return;
        uploadUnsendedKelbraTracks();
        uploadUnsendedUserTracks();
    });
}

void TrackManager::addKelbraTrackToCaches(const std::string& text, Database::Key type) {
    promotions_.store(
        type, [text] { return text; }, "Insert kelbra records");
}

void TrackManager::trackShow(const TracedItemShowSingle& show) {
    addKelbraTrackToCaches(show.serialize(), kShow);
}

// Gives one row to each show, because `prepareActions` reads a row back as a single event.
void TrackManager::trackShow(const TracedItemShowGroup& shows) {
    for (const TracedItemShowSingle& show : shows.getItems()) trackShow(show);
}

void TrackManager::trackClick(const TracedItemClickSingle& click) {
    addKelbraTrackToCaches(click.serialize(), kClick);
}

void TrackManager::trackUserAd(const UserTracedItemAd& ad) {
    // The function holds a copy of the event, so it does not depend on the caller's object.
    userAds_.store(
        kAd, [ad] { return ad.serialize(); }, "Insert user ad records");
}

void TrackManager::trackUserAd(const UserTracedItemAdEcpm& ad) {
    userAds_.store(
        kEcpmAd, [ad] { return ad.serialize(); }, "Insert user ecpm records");
}

void TrackManager::trackRequestRespondTime(const std::string& request, int seconds) const {
    // A time above the limit is reported as the limit: 75 becomes "60". With no receiver set,
    // nothing happens.
    if (const auto report = onResult_.get())
        report("TNRequest_" + request, device().getCountry(), std::to_string(std::min(seconds, kLongestRespondTime)));
}

}  // namespace tollan

using namespace tollan;

// Goes through 64 bits, since a floating value outside the range of int has no defined conversion
// to int.
static int deviceTime() {
    return static_cast<int>(static_cast<std::int64_t>(TimeManager::getInstance()->getClientUncorrectedTime()));
}

void KelbraUserTracker::start() {
    TrackManager::getInstance()->start();
}

// Stamps the event at the call, so it is counted in the hour in which it happened, however late
// the upload.
void KelbraUserTracker::traceAd(const std::string& countType, const std::string& adType, const std::string& platform) {
    UserTracedItemAd ad;
    ad.setAdCountType(countType);
    ad.setAdAdType(adType);
    ad.setAdPlatform(platform);
    ad.setTime(deviceTime());
    TrackManager::getInstance()->trackUserAd(ad);
}

// One call can report several events through `count`, which is stored as given.
void KelbraUserTracker::traceAdEcpm(const std::string& adType, const std::string& posType, const std::string& posId,
                                    const std::string& platform, const std::string& platformId, int count) {
    UserTracedItemAdEcpm ad;
    ad.setAdType(adType);
    ad.setPosType(posType);
    ad.setPosId(posId);
    ad.setPlatform(platform);
    ad.setPlatformId(platformId);
    ad.setTime(deviceTime());
    ad.setCount(count);
    TrackManager::getInstance()->trackUserAd(ad);
}

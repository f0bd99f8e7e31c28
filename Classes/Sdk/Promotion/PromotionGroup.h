// The life of one kind's group of apps: asked for with "app/start", tagged, served one app at a time, and replaced
// through "app/catch" when it is used up. Any thread may call it; apps go in and out as copies.
#pragma once

#include <algorithm>
#include <set>

#include "Sdk/Analytics/TrackManager.h"
#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/Schedule.h"
#include "Sdk/Network/TimeManager.h"
#include "Sdk/Network/WebManager.h"
#include "Sdk/Promotion/DownloadManager.h"

namespace tollan {

constexpr float kStartRetryInterval = 30;
constexpr float kCatchRetryInterval = 30;

/// Sends a request, with a fresh body each time, until it succeeds. Between the tries it waits on `timer`.
template <class Body, class Reply, class Complete, class OnSuccess>
void requestUntilAnswered(void (WebManager::*send)(const Body&, WebManager::Callback<Reply>), const char* timer,
                          float interval, Complete complete, OnSuccess onSuccess) {
    Body body;
    body.fillFromDevice();
    complete(body);
    (WebManager::getInstance()->*send)(body, [=](const Reply& reply) {
        if (reply.getSuccess()) return onSuccess(reply);
        Schedule::getInstance()->scheduleOnce([=] { requestUntilAnswered(send, timer, interval, complete, onSuccess); },
                                              interval, timer);
    });
}

template <class Item>
std::vector<Item> tagged(std::vector<Item> items) {
    auto tag = static_cast<std::uint32_t>(Clock::wholeSeconds());
    for (Item& item : items) item.setTag(++tag);
    return items;
}

struct ScreenKind {
    using Item = AppScreenItem;
    static constexpr bool kNeedsPicture = true;
    static constexpr const char* kRestartName = "Screen";
    static constexpr float kRestartInterval = kScreenRestartInterval;
    static constexpr const char* kFirstLoad = "TollanScreenFirstLoad";
    static constexpr const char* kStartTimer = "requestScreenStart";
    static constexpr const char* kCatchTimer = "requestScreenCatch";
    static constexpr auto kSendStart = &WebManager::sendScreenStartRequest;
    static constexpr auto kSendCatch = &WebManager::sendScreenCatchRequest;
};

struct StickeeKind {
    using Item = AppStickeeItem;
    static constexpr bool kNeedsPicture = true;
    static constexpr const char* kRestartName = "Stickee";
    static constexpr float kRestartInterval = kStickeeRestartInterval;
    static constexpr const char* kFirstLoad = "TollanStickeeFirstLoad";
    static constexpr const char* kStartTimer = "requestStickeeStart";
    static constexpr const char* kCatchTimer = "requestStickeeCatch";
    static constexpr auto kSendStart = &WebManager::sendStickeeStartRequest;
    static constexpr auto kSendCatch = &WebManager::sendStickeeCatchRequest;
};

struct AlertKind {
    using Item = AppAlertItem;
    static constexpr bool kNeedsPicture = false;  ///< Its view loads the icon itself.
    static constexpr const char* kRestartName = "Alert";
    static constexpr float kRestartInterval = kAlertRestartInterval;
    static constexpr const char* kFirstLoad = "TollanAlertFirstLoad";
    static constexpr const char* kStartTimer = "requestAlertStart";
    static constexpr const char* kCatchTimer = "requestAlertCatch";
    static constexpr auto kSendStart = &WebManager::sendAlertStartRequest;
    static constexpr auto kSendCatch = &WebManager::sendAlertCatchRequest;
};

enum class GroupSource { Start, Catch };

template <class Kind>
class PromotionGroup {
public:
    using Item = typename Kind::Item;
    /// Hears of each new group, with no lock held.
    using Listener = std::function<void(const GroupValues&, GroupSource)>;

    explicit PromotionGroup(Listener onNewGroup) : onNewGroup_(std::move(onNewGroup)) {}

    static DisplayRule& rule() { return *AppMethodManager<Item>::getInstance(); }
    bool wasReceived() const { return received_; }
    void setS3ConfigFirst() { s3ConfigFirst = true; }

    void requestStart() {
        const auto complete = [this](TracedRequest& body) {
            body.setFirstStart(settings().getBoolForKey(Kind::kFirstLoad, true));
            body.setS3ConfigFirst(s3ConfigFirst);
        };
        requestUntilAnswered(Kind::kSendStart, Kind::kStartTimer, kStartRetryInterval, complete,
                             [this](const GroupReply<Item>& reply) { onStart(reply); });
    }

    /// The first app that is ready, allowed and not yet presented; an empty one when there is none. Until the kind's
    /// first group has come with "app/start", a group that "app/catch" brings serves nothing.
    Item current() const {
        if (!received_) return Item();
        std::lock_guard lock(mutex_);
        const auto found = std::ranges::find_if(items_, [this](const Item& item) {
            return isLeft(item) && (!Kind::kNeedsPicture || downloader().getAppIsDownloaded(item));
        });
        return found == items_.end() ? Item() : *found;
    }

    void markPresented(const Item& item) {
        std::lock_guard lock(mutex_);
        presented_.insert(item.getTag());
        downloader().onAppPresented(item);
        checkAndRecatch();
    }

    void markClicked(const Item& item) {
        std::lock_guard lock(mutex_);
        rule().appOnClick(item);
        checkAndRecatch();
    }

private:
    static ImageDownloader& downloader() { return *DownloadManager<Item>::getInstance(); }

    bool isLeft(const Item& item) const {
        return item.exists() && !presented_.contains(item.getTag()) && rule().appIsAvailable(item);
    }

    void onStart(const GroupReply<Item>& reply) {
        settings().setBoolForKey(Kind::kFirstLoad, false);
        received_ = true;
        TimeManager::getInstance()->setServerTime(reply.getTime());
        TimeManager::getInstance()->setRestartTimeInterval(Kind::kRestartName,
                                                           static_cast<float>(reply.getRestartInterval()));
        if (reply.getApps().empty()) return;
        adopt(reply);
        onNewGroup_(reply, GroupSource::Start);
        TrackManager::getInstance()->setInterval(static_cast<float>(reply.getTrackInterval()));
    }

    void onCatch(const GroupReply<Item>& reply) {
        if (reply.getApps().empty()) return;
        TimeManager::getInstance()->setServerTime(reply.getTime());
        adopt(reply);
        onNewGroup_(reply, GroupSource::Catch);
    }

    void adopt(const GroupReply<Item>& reply) {
        std::lock_guard lock(mutex_);
        items_ = tagged(reply.getApps());
        // Tags are the clock's seconds counted on, so a group that comes within a few seconds of the last, or after the
        // clock was set back, repeats tags of the last: kept, their marks would pass the new group's apps over unseen.
        presented_.clear();
        const std::vector<PromotedApp> apps(items_.begin(), items_.end());
        rule().setMethod(reply.getMethod());
        rule().appOnSetNewGroup(apps);
        if (!Kind::kNeedsPicture) return;
        downloader().setCache(reply.getCache());
        downloader().setApps(apps);
    }

    /// Whether the app may still take its turn. One whose picture was refused never will: counted as waiting, it kept
    /// the group from ever being used up, and the rotation stalled once the others had been shown.
    bool isWaiting(const Item& item) const {
        return isLeft(item) && !(Kind::kNeedsPicture && downloader().getAppIsRefused(item));
    }

    void checkAndRecatch() {
        // Every app of the group is tested, not only those up to the first that is left.
        if (std::ranges::count_if(items_, [this](const Item& item) { return isWaiting(item); }) > 0) return;
        items_.clear();
        presented_.clear();
        const auto complete = [this](TracedRequest& body) { body.setS3ConfigFirst(s3ConfigFirst); };
        requestUntilAnswered(Kind::kSendCatch, Kind::kCatchTimer, kCatchRetryInterval, complete,
                             [this](const GroupReply<Item>& reply) { onCatch(reply); });
    }

    const Listener onNewGroup_;
    std::atomic<bool> received_ = false;
    std::atomic<bool> s3ConfigFirst = false;

    mutable std::mutex mutex_;
    std::vector<Item> items_;
    std::set<std::uint32_t> presented_;
};

}  // namespace tollan

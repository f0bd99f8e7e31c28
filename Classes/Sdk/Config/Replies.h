// The servers' replies, one record for each request. Their fields mean something only after a success.
#pragma once

#include <span>

#include "Sdk/Config/AppConfigItem.h"
#include "Sdk/Config/AppItems.h"

namespace tollan {

/// Seconds of sleep after which a kind asks for its group again, until the server gives its own.
constexpr float kGroupRestartInterval = 7200;

struct RespondItem : Serializable {
    bool success = false;

protected:
    explicit RespondItem(const char* name, Use use = Use::Read) : Serializable(name, use) {}
};

/// Its body is never looked at.
struct RespondItemInit : RespondItem {
    RespondItemInit() : RespondItem("RespondItemInit", Use::Neither) {}
};

/// An upload's receipt: an empty body, or any JSON that is no refusal.
struct Receipt : RespondItem {
    using RespondItem::RespondItem;
    bool deserialize(const std::string& text) override { return text.empty() || RespondItem::deserialize(text); }
    void describe(Fields& fields) override { fields.endOnServerError(); }
};

struct RespondItemShow : Receipt {
    RespondItemShow() : Receipt("RespondItemShow") {}
};

struct RespondItemClick : Receipt {
    RespondItemClick() : Receipt("RespondItemClick") {}
};

struct RespondItemAction : Receipt {
    RespondItemAction() : Receipt("RespondItemAction") {}
};

struct RespondItemUserTrack : Receipt {
    RespondItemUserTrack() : Receipt("RespondItemUserTrack") {}
};

/// What the server says about a whole group of apps. Each kind of reply carries some of these.
struct GroupValues {
    enum Member {
        Time,
        Method,
        Frame,
        Cache,
        SwitchTime,
        ShowClose,
        RestartInterval,
        TrackInterval,
        Delay,
        Jump,
        ShowMode
    };

    double time = 0;   ///< The server's clock.
    float method = 0;  ///< Minutes for which a clicked app is withheld.
    FrameType frame = FrameType::Plain;
    int cache = 0;         ///< How many pictures are fetched ahead.
    float switchTime = 0;  ///< Seconds between sticky banners.
    bool showClose = false;
    int restartInterval = static_cast<int>(kGroupRestartInterval);
    int trackInterval = 0;  ///< Seconds between uploads.
    float startFullDelayTime = 0;
    StoreJumpAction storeJumpAction = StoreJumpAction::OpenStore;
    StartFullShowMode startFullShowMode = StartFullShowMode::Once;

protected:
    void describeMember(Fields& fields, Member member);
    void handDown(PromotedApp& app) const { app.storeJumpAction = storeJumpAction; }
    void handDown(AppScreenItem& app) const;
    void handDown(AppStickeeItem& app) const;
};

template <class Item>
struct GroupReply : RespondItem, GroupValues {
    std::vector<Item> apps;

    void describe(Fields& fields) override {
        fields.endOnServerError();
        for (const Member member : members_) describeMember(fields, member);
        apps.clear();
        fields.list("apps", apps);
        for (Item& app : apps) handDown(app);
    }

protected:
    GroupReply(const char* name, std::vector<Member> members) : RespondItem(name), members_(std::move(members)) {}

private:
    std::vector<Member> members_;
};

struct RespondItemScreenStart : GroupReply<AppScreenItem> {
    RespondItemScreenStart()
        : GroupReply("RespondItemScreenStart",
                     {Time, Method, Frame, Cache, RestartInterval, TrackInterval, Delay, Jump, ShowMode}) {}
};

struct RespondItemStickeeStart : GroupReply<AppStickeeItem> {
    RespondItemStickeeStart()
        : GroupReply("RespondItemStickeeStart",
                     {Time, Method, Cache, SwitchTime, ShowClose, RestartInterval, TrackInterval, Jump}) {}
};

struct RespondItemAlertStart : GroupReply<AppAlertItem> {
    RespondItemAlertStart()
        : GroupReply("RespondItemAlertStart", {Time, Method, Cache, RestartInterval, TrackInterval, Jump}) {}
};

struct RespondItemScreenCatch : GroupReply<AppScreenItem> {
    RespondItemScreenCatch()
        : GroupReply("RespondItemScreenCatch", {Time, Method, Frame, Cache, Delay, Jump, ShowMode}) {}
};

struct RespondItemStickeeCatch : GroupReply<AppStickeeItem> {
    RespondItemStickeeCatch()
        : GroupReply("RespondItemStickeeCatch", {Time, Method, Cache, SwitchTime, ShowClose, Jump}) {}
};

struct RespondItemAlertCatch : GroupReply<AppAlertItem> {
    RespondItemAlertCatch() : GroupReply("RespondItemAlertCatch", {Time, Method, Cache, Jump}) {}
};

struct RespondItemMore : GroupReply<AppMoreItem> {
    RespondItemMore() : GroupReply("RespondItemMore", {Time, RestartInterval, TrackInterval, Jump}) {}
};

/// A file of the configuration store.
struct FileReply : RespondItem {
    using RespondItem::RespondItem;
    bool useCache = false;  ///< The saved copy is still right, and the reply holds nothing.
};

struct RespondItemAppConfig : FileReply {
    RespondItemAppConfig() : FileReply("RespondItemAppConfig") {}
    bool deserialize(const std::string& text) override;

    AppConfigItem appConfigItem;
};

struct RespondItemLocalCB : FileReply {
    RespondItemLocalCB() : FileReply("RespondItemLocalCB") {}
    void describe(Fields& fields) override;

    std::vector<LocalCBItem> localCBItems;
};

}  // namespace tollan

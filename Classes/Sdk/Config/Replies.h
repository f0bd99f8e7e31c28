// The servers' replies, one record for each request. Their fields mean something only after a success.
#pragma once

#include <span>

#include "Sdk/Config/AppConfigItem.h"
#include "Sdk/Config/AppItems.h"

namespace tollan {

/// Seconds of sleep after which a kind asks for its group again, until the server gives its own.
constexpr float kScreenRestartInterval = 7200;
constexpr float kStickeeRestartInterval = 7200;
constexpr float kAlertRestartInterval = 7200;

// A reply is read through its own getters and setters, so that a class derived from it sees every value that it takes.
struct RespondItem : Serializable {
    TOLLAN_VIRTUAL_FIELD(bool, success_, getSuccess, setSuccess);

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

    TOLLAN_VIRTUAL_FIELD(double, time_, getTime, setTime);       ///< The server's clock.
    TOLLAN_VIRTUAL_FIELD(float, method_, getMethod, setMethod);  ///< Minutes for which a clicked app is withheld.
    TOLLAN_VIRTUAL_FIELD(FrameType, frame_, getFrame, setFrame, FrameType::Plain);
    TOLLAN_VIRTUAL_FIELD(int, cache_, getCache, setCache);                   ///< How many pictures are fetched ahead.
    TOLLAN_VIRTUAL_FIELD(float, switchTime_, getSwitchTime, setSwitchTime);  ///< Seconds between sticky banners.
    TOLLAN_VIRTUAL_FIELD(bool, showClose_, getShowClose, setShowClose);
    TOLLAN_VIRTUAL_FIELD(int, restartInterval_, getRestartInterval, setRestartInterval, int(kAlertRestartInterval));
    TOLLAN_VIRTUAL_FIELD(int, trackInterval_, getTrackInterval, setTrackInterval);  ///< Seconds between uploads.
    TOLLAN_VIRTUAL_FIELD(float, startFullDelayTime_, getStartFullDelayTime, setStartFullDelayTime);
    TOLLAN_VIRTUAL_FIELD(StoreJumpAction, storeJumpAction_, getStoreJumpAction, setStoreJumpAction,
                         StoreJumpAction::OpenStore);
    TOLLAN_VIRTUAL_FIELD(StartFullShowMode, startFullShowMode_, getStartFullShowMode, setStartFullShowMode,
                         StartFullShowMode::Once);

protected:
    ~GroupValues() = default;  // Never destroyed through this base.
    void describeMember(Fields& fields, Member member);
    void handDown(PromotedApp& app) const { app.setStoreJumpAction(getStoreJumpAction()); }
    void handDown(AppScreenItem& app) const;
    void handDown(AppStickeeItem& app) const;
};

template <class Item>
struct GroupReply : RespondItem, GroupValues {
    TOLLAN_VIRTUAL_FIELD(std::vector<Item>, apps_, getApps, setApps);

    void describe(Fields& fields) override {
        fields.endOnServerError();
        for (const Member member : members_) describeMember(fields, member);
        setApps({});
        std::vector<Item> apps;
        fields.list("apps", apps);
        for (Item& app : apps) handDown(app);
        setApps(apps);
    }

protected:
    GroupReply(const char* name, std::vector<Member> members) : RespondItem(name), members_(std::move(members)) {}

private:
    std::vector<Member> members_;
};

struct RespondItemScreenStart : GroupReply<AppScreenItem> {
    RespondItemScreenStart()
        : GroupReply("RespondItemScreenStart",
                     {Time, Method, Frame, Cache, RestartInterval, TrackInterval, Delay, Jump, ShowMode}) {
        setRestartInterval(int(kScreenRestartInterval));
    }
};

struct RespondItemStickeeStart : GroupReply<AppStickeeItem> {
    RespondItemStickeeStart()
        : GroupReply("RespondItemStickeeStart",
                     {Time, Method, Cache, SwitchTime, ShowClose, RestartInterval, TrackInterval, Jump}) {
        setRestartInterval(int(kStickeeRestartInterval));
    }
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
    /// The saved copy is still right, and the reply holds nothing.
    TOLLAN_VIRTUAL_FIELD(bool, useCache_, getUseCache, setUseCache);
};

struct RespondItemAppConfig : FileReply {
    RespondItemAppConfig() : FileReply("RespondItemAppConfig") {}
    bool deserialize(const std::string& text) override;

    TOLLAN_VIRTUAL_FIELD(AppConfigItem, appConfigItem_, getAppConfigItem, setAppConfigItem);
};

struct RespondItemLocalCB : FileReply {
    RespondItemLocalCB() : FileReply("RespondItemLocalCB") {}
    void describe(Fields& fields) override;

    TOLLAN_VIRTUAL_FIELD(std::vector<LocalCBItem>, localCBItems_, getLocalCBItems, setLocalCBItems);
};

}  // namespace tollan

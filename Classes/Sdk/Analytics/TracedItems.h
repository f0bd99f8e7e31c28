// What the SDK tells the promotion server: the bodies of its requests, its shows and clicks, and the app's ad events.
#pragma once

#include "Sdk/Config/Serializable.h"

namespace tollan {

/// Who is asking. Each record writes some of these.
struct Sender {
    std::string deviceId;
    DeviceType deviceType = DeviceType::Undefine;
    std::string package;
    std::string country;
    Platform platform = Platform::None;

    void fillFromDevice();
};

/// The body of a request for a group of apps.
struct TracedRequest : Serializable, Sender {
    enum Member { Id, Type, App, FirstStart, Store, Kind, Screen, Lang };

    int deviceWidth = 0;
    int deviceHeight = 0;
    DeviceDirection direction = DeviceDirection::Portrait;
    Language language = Language::English;
    bool firstStart = false;
    bool s3ConfigFirst = false;

    void fillFromDevice();
    void describe(Fields& fields) override;

protected:
    TracedRequest(const char* name, std::vector<Member> members, Mode mode = {})
        : Serializable(name, Use::Write), members_(std::move(members)), mode_(mode) {}

private:
    void describeMember(Fields& fields, Member member);

    std::vector<Member> members_;
    Mode mode_;
};

struct TracedItemInit : TracedRequest {
    TracedItemInit() : TracedRequest("TracedItemInit", {Id}) {}
};

struct TracedItemScreenStart : TracedRequest {
    TracedItemScreenStart()
        : TracedRequest("TracedItemScreenStart", {Id, Type, App, FirstStart, Store, Kind, Screen}, Mode::Screen) {}
};

struct TracedItemStickeeStart : TracedRequest {
    TracedItemStickeeStart()
        : TracedRequest("TracedItemStickeeStart", {Id, Type, App, FirstStart, Store, Kind}, Mode::Stickee) {}
};

struct TracedItemAlertStart : TracedRequest {
    TracedItemAlertStart()
        : TracedRequest("TracedItemAlertStart", {Id, Type, App, FirstStart, Store, Kind, Lang}, Mode::Popup) {}
};

struct TracedItemScreenCatch : TracedRequest {
    TracedItemScreenCatch() : TracedRequest("TracedItemScreenCatch", {Id, App, Kind, Screen}, Mode::Screen) {}
};

struct TracedItemStickeeCatch : TracedRequest {
    TracedItemStickeeCatch() : TracedRequest("TracedItemStickeeCatch", {Id, App, Kind}, Mode::Stickee) {}
};

struct TracedItemAlertCatch : TracedRequest {
    TracedItemAlertCatch() : TracedRequest("TracedItemAlertCatch", {Id, App, Kind, Lang}, Mode::Popup) {}
};

struct TracedItemMore : TracedRequest {
    TracedItemMore() : TracedRequest("TracedItemMore", {Id, App, Lang}) {}
};

/// A show of a promoted app, or a click on it.
struct TracedEvent : Serializable, Sender {
    Mode mode = Mode::Screen;
    std::string targetPackage;
    double time = 0;  ///< By the server's clock.
    float method = 0;
    FrameType frame = FrameType::Plain;

    void describe(Fields& fields) override;

protected:
    explicit TracedEvent(const char* name) : Serializable(name, Use::ReadAndWrite) {}
};

struct TracedItemShowSingle : TracedEvent {
    TracedItemShowSingle() : TracedEvent("TracedItemShowSingle") {}
};

struct TracedItemClickSingle : TracedEvent {
    TracedItemClickSingle() : TracedEvent("TracedItemClickSingle") {}
};

struct TracedItemShowGroup : Serializable {
    TracedItemShowGroup() : Serializable("TracedItemShowGroup", Use::Write) {}
    void describe(Fields& fields) override;

    std::vector<TracedItemShowSingle> items;
};

struct TracedItemClickGroup : Serializable {
    TracedItemClickGroup() : Serializable("TracedItemClickGroup", Use::Write) {}
    void describe(Fields& fields) override;

    std::vector<TracedItemClickSingle> items;
};

/// One upload of shows and clicks.
struct TracedItemActionGroup : Serializable {
    TracedItemActionGroup() : Serializable("TracedItemActionGroup", Use::Write) {}
    void describe(Fields& fields) override;

    std::vector<TracedItemShowSingle> showItems;
    std::vector<TracedItemClickSingle> clickItems;
};

struct UserTracedItemAd : Serializable {
    UserTracedItemAd() : Serializable("UserTracedItemAd", Use::ReadAndWrite) {}
    void describe(Fields& fields) override;
    /// Events with the same description are merged.
    std::string getDescription() const;

    std::string adCountType;
    std::string adAdType;
    std::string adPlatform;
    int time = 0;  ///< By the device's clock.
    int count = 1;
};

struct UserTracedItemAdEcpm : Serializable {
    UserTracedItemAdEcpm() : Serializable("UserTracedItemAdEcpm", Use::ReadAndWrite) {}
    void describe(Fields& fields) override;
    std::string getDescription() const;

    std::string adType;
    std::string posType;
    std::string posId;
    std::string platform;
    std::string platformId;
    int time = 0;
    int count = 1;
};

/// One upload of ad events.
struct UserTracedItem : Serializable, Sender {
    UserTracedItem() : Serializable("UserTracedItem", Use::Write) {}
    void describe(Fields& fields) override;
    void pushAd(const UserTracedItemAd& ad) { ads.push_back(ad); }
    void pushAd(const UserTracedItemAdEcpm& ad) { adEcpms.push_back(ad); }

    std::string version;
    std::vector<UserTracedItemAd> ads;
    std::vector<UserTracedItemAdEcpm> adEcpms;
};

// The words that the server expects in ad events. They are offered, not enforced.
constexpr const char* AdCountTypeRequest = "request";
constexpr const char* AdCountTypeReceive = "recive";
constexpr const char* AdCountTypeShow = "show";
constexpr const char* AdCountTypeClick = "click";
constexpr const char* AdAdTypeBanner = "banner";
constexpr const char* AdAdTypeHBanner = "hbanner";
constexpr const char* AdAdTypeInterstitial = "interstitial";
constexpr const char* AdAdTypeRewardedVideo = "rewardedVideo";
constexpr const char* AdAdTypeNative = "native";
constexpr const char* AdPlatformAdmob = "admob";
constexpr const char* AdPlatformFacebook = "facebook";
constexpr const char* AdPlatformChartboost = "chartboost";
constexpr const char* AdPlatformMopub = "mopub";
constexpr const char* AdPlatformVungle = "vungle";
constexpr const char* AdPlatformUnityAD = "unityAD";
constexpr const char* AdPlatformMM = "MM";
constexpr const char* AdPlatformInMobi = "InMobi";

}  // namespace tollan

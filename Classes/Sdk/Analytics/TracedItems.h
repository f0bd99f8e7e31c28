// What the SDK tells the promotion server: the bodies of its requests, its shows and clicks, and the app's ad events.
#pragma once

#include "Sdk/Config/Serializable.h"

namespace tollan {

/// Who is asking. Each record writes some of these.
struct Sender {
    TOLLAN_FIELD(std::string, deviceId_, getDeviceId, setDeviceId);
    TOLLAN_FIELD(DeviceType, deviceType_, getDeviceType, setDeviceType, DeviceType::Undefine);
    TOLLAN_FIELD(std::string, package_, getPackage, setPackage);
    TOLLAN_FIELD(std::string, country_, getCountry, setCountry);
    TOLLAN_FIELD(Platform, platform_, getPlatform, setPlatform, Platform::None);

    // Overwrites the five fields above with the device's present values, so a value set by hand
    // must be set afterwards.
    void fillFromDevice();
};

/// The body of a request for a group of apps.
struct TracedRequest : Serializable, Sender {
    // Parts of a body, not single fields: `App` stands for two members and `Screen` for four.
    enum Member { Id, Type, App, FirstStart, Store, Kind, Screen, Lang };

    TOLLAN_FIELD(int, deviceWidth_, getDeviceWidth, setDeviceWidth);
    TOLLAN_FIELD(int, deviceHeight_, getDeviceHeight, setDeviceHeight);
    TOLLAN_FIELD(DeviceDirection, direction_, getDirection, setDirection, DeviceDirection::Portrait);
    TOLLAN_FIELD(Language, language_, getLanguage, setLanguage, Language::English);
    // `fillFromDevice` leaves this flag and the next one to the caller.
    TOLLAN_FIELD(bool, firstStart_, getFirstStart, setFirstStart);
    // Written as part of `Screen`, so it goes out with the screen start and the screen catch
    // alone.
    TOLLAN_FIELD(bool, s3ConfigFirst_, getS3ConfigFirst, setS3ConfigFirst);

    // Hides the function of `Sender` and is not virtual: a call through a `Sender` reference would
    // leave the size, direction and language as they were.
    void fillFromDevice();
    void describe(Fields& fields) override;

protected:
    // Protected, so a request is made through one of the types below, which fix its name, parts
    // and mode. A type whose list lacks `Kind` can leave the mode at its default, since it is not
    // written.
    TracedRequest(const char* name, std::vector<Member> members, Mode mode = {})
        : Serializable(name, Use::Write), members_(std::move(members)), mode_(mode) {}

private:
    void describeMember(Fields& fields, Member member);

    // Decides both what is written and in which order.
    std::vector<Member> members_;
    Mode mode_;
};

struct TracedItemInit : TracedRequest {
    TracedItemInit() : TracedRequest("TracedItemInit", {Id}) {}
};

// The longest of the start requests: `Screen` adds the size, the direction and `s3_conf`.
struct TracedItemScreenStart : TracedRequest {
    TracedItemScreenStart()
        : TracedRequest("TracedItemScreenStart", {Id, Type, App, FirstStart, Store, Kind, Screen}, Mode::Screen) {}
};

struct TracedItemStickeeStart : TracedRequest {
    TracedItemStickeeStart()
        : TracedRequest("TracedItemStickeeStart", {Id, Type, App, FirstStart, Store, Kind}, Mode::Stickee) {}
};

// Sends the language where the screen start sends the screen, so `fillFromDevice` must run for it
// to be the device's own.
struct TracedItemAlertStart : TracedRequest {
    TracedItemAlertStart()
        : TracedRequest("TracedItemAlertStart", {Id, Type, App, FirstStart, Store, Kind, Lang}, Mode::Popup) {}
};

// The catch requests leave out the device type, the first start and the platform, which the start
// requests send.
struct TracedItemScreenCatch : TracedRequest {
    TracedItemScreenCatch() : TracedRequest("TracedItemScreenCatch", {Id, App, Kind, Screen}, Mode::Screen) {}
};

struct TracedItemStickeeCatch : TracedRequest {
    TracedItemStickeeCatch() : TracedRequest("TracedItemStickeeCatch", {Id, App, Kind}, Mode::Stickee) {}
};

struct TracedItemAlertCatch : TracedRequest {
    TracedItemAlertCatch() : TracedRequest("TracedItemAlertCatch", {Id, App, Kind, Lang}, Mode::Popup) {}
};

// Has no `Kind`, so no mode is sent.
struct TracedItemMore : TracedRequest {
    TracedItemMore() : TracedRequest("TracedItemMore", {Id, App, Lang}) {}
};

/// A show of a promoted app, or a click on it.
struct TracedEvent : Serializable, Sender {
    TOLLAN_FIELD(Mode, mode_, getMode, setMode, Mode::Screen);
    TOLLAN_FIELD(int, tracedId_, getTracedId, setTracedId);  ///< The owner's own mark; never stored or sent.
    TOLLAN_FIELD(std::string, targetPackage_, getTargetPackage, setTargetPackage);
    TOLLAN_FIELD(double, time_, getTime, setTime);  ///< By the server's clock.
    TOLLAN_FIELD(float, method_, getMethod, setMethod);
    TOLLAN_FIELD(FrameType, frame_, getFrame, setFrame, FrameType::Plain);

    void describe(Fields& fields) override;

protected:
    // Both directions are needed: an event is stored as text, then read back into the same type
    // when its batch is prepared.
    explicit TracedEvent(const char* name) : Serializable(name, Use::ReadAndWrite) {}
};

// Has the same fields as a click. The separate type keeps the two apart in the lists of an upload,
// since no member says which one it is.
struct TracedItemShowSingle : TracedEvent {
    TracedItemShowSingle() : TracedEvent("TracedItemShowSingle") {}
};

struct TracedItemClickSingle : TracedEvent {
    TracedItemClickSingle() : TracedEvent("TracedItemClickSingle") {}
};

// `TrackManager` stores the items of a group one by one, not the group as a whole.
struct TracedItemShowGroup : Serializable {
    TracedItemShowGroup() : Serializable("TracedItemShowGroup", Use::Write) {}
    void describe(Fields& fields) override;

    TOLLAN_FIELD(std::vector<TracedItemShowSingle>, items_, getItems, setItems);
};

struct TracedItemClickGroup : Serializable {
    TracedItemClickGroup() : Serializable("TracedItemClickGroup", Use::Write) {}
    void describe(Fields& fields) override;

    TOLLAN_FIELD(std::vector<TracedItemClickSingle>, items_, getItems, setItems);
};

/// One upload of shows and clicks.
struct TracedItemActionGroup : Serializable {
    // Unlike the two groups above, this one puts its lists under names, show and click.
    TracedItemActionGroup() : Serializable("TracedItemActionGroup", Use::Write) {}
    void describe(Fields& fields) override;

    TOLLAN_FIELD(std::vector<TracedItemShowSingle>, showItems_, getShowItems, setShowItems);
    TOLLAN_FIELD(std::vector<TracedItemClickSingle>, clickItems_, getClickItems, setClickItems);
};

// One ad event, kept as text in a row until its upload. After merging, a record can stand for
// several events of one hour.
struct UserTracedItemAd : Serializable {
    UserTracedItemAd() : Serializable("UserTracedItemAd", Use::ReadAndWrite) {}
    void describe(Fields& fields) override;
    /// Events with the same description are merged.
    std::string getDescription() const;

    TOLLAN_FIELD(std::string, adCountType_, getAdCountType, setAdCountType);
    TOLLAN_FIELD(std::string, adAdType_, getAdAdType, setAdAdType);
    TOLLAN_FIELD(std::string, adPlatform_, getAdPlatform, setAdPlatform);
    // In seconds. Merging rounds it down to the full hour, so an upload tells the hour and not the
    // moment.
    TOLLAN_FIELD(int, time_, getTime, setTime);  ///< By the device's clock.
    // Starts at 1, so an event that sets no count stands for itself.
    TOLLAN_FIELD(int, count_, getCount, setCount, 1);
};

// Here the caller gives the count, and merging adds the counts up instead of counting rows.
struct UserTracedItemAdEcpm : Serializable {
    UserTracedItemAdEcpm() : Serializable("UserTracedItemAdEcpm", Use::ReadAndWrite) {}
    void describe(Fields& fields) override;
    std::string getDescription() const;

    TOLLAN_FIELD(std::string, adType_, getAdType, setAdType);
    TOLLAN_FIELD(std::string, posType_, getPosType, setPosType);
    TOLLAN_FIELD(std::string, posId_, getPosId, setPosId);
    TOLLAN_FIELD(std::string, platform_, getPlatform, setPlatform);
    TOLLAN_FIELD(std::string, platformId_, getPlatformId, setPlatformId);
    TOLLAN_FIELD(int, time_, getTime, setTime);
    TOLLAN_FIELD(int, count_, getCount, setCount, 1);
};

/// One upload of ad events.
struct UserTracedItem : Serializable, Sender {
    UserTracedItem() : Serializable("UserTracedItem", Use::Write) {}
    void describe(Fields& fields) override;
    // Appends without merging; `prepareUserAds` passes in events that are merged already.
    void pushAd(const UserTracedItemAd& ad) { ads_.push_back(ad); }
    void pushAd(const UserTracedItemAdEcpm& ad) { adEcpms_.push_back(ad); }

    // Not among the fields of `fillFromDevice`, so the upload sets it separately.
    TOLLAN_FIELD(std::string, version_, getVersion, setVersion);
    TOLLAN_FIELD(std::vector<UserTracedItemAd>, ads_, getAds, setAds);
    TOLLAN_FIELD(std::vector<UserTracedItemAdEcpm>, adEcpms_, getAdEcpms, setAdEcpms);
};

// The words that the server expects in ad events. They are offered, not enforced.
constexpr const char* AdCountTypeRequest = "request";
// The spelling goes into `count_type` and into the merge key. With another one, new events would
// not merge with rows already stored.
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
// Case matters in these words: the merge key compares bytes, so "UnityAD" and "unityAD" would be
// counted apart.
constexpr const char* AdPlatformUnityAD = "unityAD";
constexpr const char* AdPlatformMM = "MM";
constexpr const char* AdPlatformInMobi = "InMobi";

}  // namespace tollan

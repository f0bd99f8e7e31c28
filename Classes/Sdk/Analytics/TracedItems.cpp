/*
 * Fixes the names and the order of the JSON members in the SDK's requests, events and uploads. A
 * `describe` is the one field list of its record, used for writing and, where the record allows
 * it, for reading back. Requests assemble theirs from a list of `Member` values, events have a
 * fixed one, and groups hand on lists of items. The descriptions built here are the keys by which
 * `TrackManager` merges ad events.
 */
#include "Sdk/Analytics/TracedItems.h"

#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/Utilities.h"

namespace tollan {

void Sender::fillFromDevice() {
    deviceId_ = device().getDeviceId();
    deviceType_ = device().getDeviceType();
    package_ = device().getPackageName();
    country_ = device().getCountry();
    platform_ = device().getPlatform();
}

// Adds the screen and the language to the sender's fields. The flags for the first start and
// `s3_conf` do not come from the device.
void TracedRequest::fillFromDevice() {
    Sender::fillFromDevice();
    deviceWidth_ = device().getDeviceWidth();
    deviceHeight_ = device().getDeviceHeight();
    direction_ = device().getDeviceDirection();
    language_ = device().getLanguage();
}

// The order of `members_` is the order in the body: `{Id, App, Lang}` writes device_id, package,
// country and lang.
void TracedRequest::describe(Fields& fields) {
    for (const Member member : members_) describeMember(fields, member);
}

void TracedRequest::describeMember(Fields& fields, Member member) {
    switch (member) {
        case Id:
            return fields.member("device_id", deviceId_);
        case Type:
            return fields.member("device_type", deviceType_);
        case App:
            fields.member("package", package_);
            return fields.member("country", country_);
        case FirstStart:
            return fields.member("first_start", firstStart_);
        case Store:
            return fields.member("platform", platform_);
        case Kind:
            return fields.member("mode", mode_);
        case Screen:
            fields.member("device_width", deviceWidth_);
            fields.member("device_height", deviceHeight_);
            fields.member("dir", direction_);
            return fields.member("s3_conf", s3ConfigFirst_);
        case Lang:
            return fields.member("lang", language_);
    }
}

void TracedEvent::describe(Fields& fields) {
    // The place of `mode` depends on the direction: first when reading, last when writing. The two
    // conditions exclude each other, so one run handles it once.
    if (fields.reading()) fields.member("mode", mode_);
    fields.member("device_id", deviceId_);
    fields.member("device_type", deviceType_);
    fields.member("package", package_);
    fields.member("target_package", targetPackage_);
    fields.member("country", country_);
    fields.member("time", time_);
    fields.member("method", method_);
    fields.member("frame", frame_);
    fields.member("platform", platform_);
    if (!fields.reading()) fields.member("mode", mode_);
}

void TracedItemShowGroup::describe(Fields& fields) {
    // `kRoot` makes the list the body itself, with no member name around it.
    fields.list(Fields::kRoot, items_);
}

void TracedItemClickGroup::describe(Fields& fields) {
    fields.list(Fields::kRoot, items_);
}

void TracedItemActionGroup::describe(Fields& fields) {
    fields.list("show", showItems_);
    fields.list("click", clickItems_);
}

void UserTracedItemAd::describe(Fields& fields) {
    fields.member("count_type", adCountType_);
    fields.member("platform", adPlatform_);
    fields.member("ad_type", adAdType_);
    fields.member("time", time_);
    fields.member("count", count_);
}

std::string UserTracedItemAd::getDescription() const {
    // The count is left out, because merging changes it. A banner show through admob at 7200 gives
    // "7200_show_banner_admob".
    return StringUtil::format("%d_%s_%s_%s", time_, adCountType_.c_str(), adAdType_.c_str(), adPlatform_.c_str());
}

void UserTracedItemAdEcpm::describe(Fields& fields) {
    fields.member("type", adType_);
    fields.member("pos_type", posType_);
    fields.member("pos_id", posId_);
    fields.member("time", time_);
    fields.member("count", count_);
    fields.unlessEmpty("platform", platform_);
    fields.unlessEmpty("platform_id", platformId_);
}

std::string UserTracedItemAdEcpm::getDescription() const {
    // `pos_type` and `platform` take no part, so events that differ in these alone share a key.
    return StringUtil::format("%d_%s_%s_%s", time_, adType_.c_str(), posId_.c_str(), platformId_.c_str());
}

void UserTracedItem::describe(Fields& fields) {
    fields.object("headers", [this](Fields& headers) {
        headers.member("country", country_);
        headers.member("package", package_);
        headers.member("device_id", deviceId_);
        headers.member("device_type", deviceType_);
        headers.member("version", version_);
    });
    // An upload with one kind of event carries no empty list for the other.
    if (!ads_.empty()) fields.list("ads", ads_);
    if (!adEcpms_.empty()) fields.list("ecpm_ads", adEcpms_);
}

}  // namespace tollan

#include "Sdk/Analytics/TracedItems.h"

#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/Utilities.h"

namespace tollan {

void Sender::fillFromDevice() {
    deviceId = device().getDeviceId();
    deviceType = device().getDeviceType();
    package = device().getPackageName();
    country = device().getCountry();
    platform = device().getPlatform();
}

void TracedRequest::fillFromDevice() {
    Sender::fillFromDevice();
    deviceWidth = device().getDeviceWidth();
    deviceHeight = device().getDeviceHeight();
    direction = device().getDeviceDirection();
    language = device().getLanguage();
}

void TracedRequest::describe(Fields& fields) {
    for (const Member member : members_) describeMember(fields, member);
}

void TracedRequest::describeMember(Fields& fields, Member member) {
    switch (member) {
        case Id:
            return fields.member("device_id", deviceId);
        case Type:
            return fields.member("device_type", deviceType);
        case App:
            fields.member("package", package);
            return fields.member("country", country);
        case FirstStart:
            return fields.member("first_start", firstStart);
        case Store:
            return fields.member("platform", platform);
        case Kind:
            return fields.member("mode", mode_);
        case Screen:
            fields.member("device_width", deviceWidth);
            fields.member("device_height", deviceHeight);
            fields.member("dir", direction);
            return fields.member("s3_conf", s3ConfigFirst);
        case Lang:
            return fields.member("lang", language);
    }
}

void TracedEvent::describe(Fields& fields) {
    if (fields.reading()) fields.member("mode", mode);
    fields.member("device_id", deviceId);
    fields.member("device_type", deviceType);
    fields.member("package", package);
    fields.member("target_package", targetPackage);
    fields.member("country", country);
    fields.member("time", time);
    fields.member("method", method);
    fields.member("frame", frame);
    fields.member("platform", platform);
    if (!fields.reading()) fields.member("mode", mode);
}

void TracedItemShowGroup::describe(Fields& fields) {
    fields.list(Fields::kRoot, items);
}

void TracedItemClickGroup::describe(Fields& fields) {
    fields.list(Fields::kRoot, items);
}

void TracedItemActionGroup::describe(Fields& fields) {
    fields.list("show", showItems);
    fields.list("click", clickItems);
}

void UserTracedItemAd::describe(Fields& fields) {
    fields.member("count_type", adCountType);
    fields.member("platform", adPlatform);
    fields.member("ad_type", adAdType);
    fields.member("time", time);
    fields.member("count", count);
}

std::string UserTracedItemAd::getDescription() const {
    return StringUtil::format("%d_%s_%s_%s", time, adCountType.c_str(), adAdType.c_str(), adPlatform.c_str());
}

void UserTracedItemAdEcpm::describe(Fields& fields) {
    fields.member("type", adType);
    fields.member("pos_type", posType);
    fields.member("pos_id", posId);
    fields.member("time", time);
    fields.member("count", count);
    fields.unlessEmpty("platform", platform);
    fields.unlessEmpty("platform_id", platformId);
}

std::string UserTracedItemAdEcpm::getDescription() const {
    return StringUtil::format("%d_%s_%s_%s", time, adType.c_str(), posId.c_str(), platformId.c_str());
}

void UserTracedItem::describe(Fields& fields) {
    fields.object("headers", [this](Fields& headers) {
        headers.member("country", country);
        headers.member("package", package);
        headers.member("device_id", deviceId);
        headers.member("device_type", deviceType);
        headers.member("version", version);
    });
    if (!ads.empty()) fields.list("ads", ads);
    if (!adEcpms.empty()) fields.list("ecpm_ads", adEcpms);
}

}  // namespace tollan

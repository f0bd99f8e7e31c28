#include "Sdk/Config/AppItems.h"

#include <algorithm>
#include <tuple>

#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/Utilities.h"

namespace tollan {
namespace {

constexpr float kMilliseconds = 1000;

void describeLinks(Fields& fields, PromotedApp& app) {
    fields.member("package", app.package);
    fields.member("store_url", app.storeURL);
}

/// The name is read first, so that an entry without one is refused before its icon is missed.
void describeIconAndName(Fields& fields, PromotedApp& app, std::string& name) {
    const auto withScheme = [](const std::string& url) {
        return url.size() > 2 && url.starts_with("//") ? "http:" + url : url;
    };
    if (fields.reading()) fields.member("name", name);
    fields.tolerant([&] { fields.converted("icon_url", app.imageURL, app.imageURL, withScheme); });
    if (!fields.reading()) fields.member("name", name);
}

std::string fileNameOf(const std::string& imageURL) {
    const std::string name = files().getFileNameOfPath(imageURL);
    return StringUtil::hasControlCharacter(name) ? "" : name;
}

bool isPlain(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

void AppScreenItem::describe(Fields& fields) {
    describeLinks(fields, *this);
    fields.member("screen_url", imageURL);
}

void AppStickeeItem::describe(Fields& fields) {
    describeLinks(fields, *this);
    fields.member("stickee_url", imageURL);
    fields.member("stickee_frame", stickeeFrames);
    fields.converted("stickee_speed", stickeeSpeed, static_cast<int>(stickeeSpeed * kMilliseconds),
                     [](int milliseconds) { return static_cast<float>(milliseconds) / kMilliseconds; });
}

void AppAlertItem::describe(Fields& fields) {
    describeLinks(fields, *this);
    describeIconAndName(fields, *this, name);
    fields.converted("popup_desc", description, description, [](const std::string& text) {
        return text.empty() ? Localization::getLocalizedString("alert_description") : text;
    });
}

void AppMoreItem::describe(Fields& fields) {
    describeLinks(fields, *this);
    describeIconAndName(fields, *this, name);
}

void LocalCBItem::describe(Fields& fields) {
    fields.member("id", theId);
    fields.member("name", name);
    fields.member("description", description);
    fields.member("weight", weight);
    fields.member("bundleId", package);
    fields.member("imageURL", imageURL);
    fields.member("storeURL", storeURL);
}

bool LocalCBItem::operator<(const LocalCBItem& other) const {
    return std::tie(other.weight, theId, safeIndex) < std::tie(weight, other.theId, other.safeIndex);
}

std::string getPackagedImagePath(const std::string& imageURL) {
    const std::string name = fileNameOf(imageURL);
    return name.empty() ? name : "Configs/Images/" + name;
}

std::string getDownloadedImageName(const std::string& imageURL, const std::string& package) {
    const std::string name = fileNameOf(imageURL);
    if (name.empty() || package.empty()) return {};
    std::string prefix = package;
    std::ranges::replace_if(prefix, std::not_fn(isPlain), '_');
    return prefix + "_" + name;
}

std::string getItemImagePath(const PromotedApp& app) {
    const std::string packaged = files().getPackagePathForFile(getPackagedImagePath(app.imageURL));
    if (files().isFileExist(packaged)) return packaged;
    return files().getWritablePath() + getDownloadedImageName(app.imageURL, app.package);
}

}  // namespace tollan

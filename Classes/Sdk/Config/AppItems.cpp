#include "Sdk/Config/AppItems.h"

#include <algorithm>
#include <tuple>

#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/Utilities.h"

namespace tollan {
namespace {

constexpr float kMilliseconds = 1000;

std::string fileNameOf(const std::string& imageURL) {
    const std::string name = files().getFileNameOfPath(imageURL);
    return StringUtil::hasControlCharacter(name) ? "" : name;
}

/// A package comes from a server, and names a file: nothing else may lead outside the writable folder.
bool isPlain(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

void PromotedApp::describeLinks(Fields& fields) {
    fields.member("package", package_);
    fields.member("store_url", storeURL_);
}

/// The name is read first, so that an entry without one is refused before its icon is missed.
void PromotedApp::describeIconAndName(Fields& fields, std::string& name) {
    const auto withScheme = [](const std::string& url) {
        return url.size() > 2 && url.starts_with("//") ? "http:" + url : url;
    };
    if (fields.reading()) fields.member("name", name);
    fields.tolerant([&] { fields.converted("icon_url", imageURL_, imageURL_, withScheme); });
    if (!fields.reading()) fields.member("name", name);
}

void AppScreenItem::describe(Fields& fields) {
    describeLinks(fields);
    fields.member("screen_url", imageURL_);
}

void AppStickeeItem::describe(Fields& fields) {
    describeLinks(fields);
    fields.member("stickee_url", imageURL_);
    fields.member("stickee_frame", stickeeFrames_);
    fields.converted("stickee_speed", stickeeSpeed_, static_cast<int>(stickeeSpeed_ * kMilliseconds),
                     [](int milliseconds) { return static_cast<float>(milliseconds) / kMilliseconds; });
}

void AppAlertItem::describe(Fields& fields) {
    describeLinks(fields);
    describeIconAndName(fields, name_);
    fields.converted("popup_desc", description_, description_, [](const std::string& text) {
        return text.empty() ? Localization::getLocalizedString("alert_description") : text;
    });
}

void AppMoreItem::describe(Fields& fields) {
    describeLinks(fields);
    describeIconAndName(fields, name_);
}

void LocalCBItem::describe(Fields& fields) {
    fields.member("id", theId_);
    fields.member("name", name_);
    fields.member("description", description_);
    fields.member("weight", weight_);
    fields.member("bundleId", package_);
    fields.member("imageURL", imageURL_);
    fields.member("storeURL", storeURL_);
}

bool LocalCBItem::operator<(const LocalCBItem& other) const {
    return std::tie(other.weight_, theId_, safeIndex_) < std::tie(weight_, other.theId_, other.safeIndex_);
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
    const std::string packaged = files().getPackagePathForFile(getPackagedImagePath(app.getImageURL()));
    if (files().isFileExist(packaged)) return packaged;
    return files().getWritablePath() + getDownloadedImageName(app.getImageURL(), app.getPackage());
}

}  // namespace tollan

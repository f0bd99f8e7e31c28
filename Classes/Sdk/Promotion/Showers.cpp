#include "Sdk/Promotion/Showers.h"

#include "Sdk/Network/JavaBridge.h"
#include "Sdk/Network/Schedule.h"

namespace tollan {

constexpr const char* kScreenView = "TNScreenShower";
constexpr const char* kStickeeView = "TNStickeeShower";
constexpr const char* kMoreView = "TNMoreShower";
constexpr const char* kLoadingView = "TNLoadingUI";

void ScreenShower::setAppScreenItem(const AppScreenItem& item) {
    held_.set(item);
    JavaBridge::call(kScreenView, "setAppScreenItemByList", item.package, item.imageURL, item.storeURL,
                     TypeConvert::toInt(item.frame), item.getLocalImagePath(), static_cast<int>(item.tag),
                     item.startFullDelayTime);
}

void ScreenShower::show() {
    const AppScreenItem item = getAppScreenItem();
    if (item.frame != FrameType::StartInterstitial || item.startFullDelayTime == 0) return doShow();
    Schedule::getInstance()->scheduleOnce([this] { doShow(); }, item.startFullDelayTime, "ScreenShowerDoShow");
}

void ScreenShower::doShow() {
    if (getAppScreenItem().exists()) JavaBridge::call(kScreenView, "doShow");
}

void StickeeShower::setPosition(Position position) {
    JavaBridge::call(kStickeeView, "setPosition", static_cast<int>(position));
}

void StickeeShower::setAppStickeeItem(const AppStickeeItem& item) {
    held_.set(item);
    JavaBridge::call(kStickeeView, "setAppStickeeItemByList", item.package, item.imageURL, item.storeURL,
                     item.showClose, item.stickeeFrames, item.stickeeSpeed, item.getLocalImagePath(),
                     static_cast<int>(item.tag));
}

void StickeeShower::show() {
    if (getAppStickeeItem().exists()) JavaBridge::call(kStickeeView, "show");
}

void StickeeShower::hide() {
    JavaBridge::call(kStickeeView, "hide");
}

void MoreShower::setAppMoreItems(const std::vector<AppMoreItem>& items) {
    held_.set(items);
    std::vector<std::string> packages, imageURLs, storeURLs, names;
    std::vector<int> tags;
    for (const AppMoreItem& item : items) {
        packages.push_back(item.package);
        imageURLs.push_back(item.imageURL);
        storeURLs.push_back(item.storeURL);
        names.push_back(item.name);
        tags.push_back(static_cast<int>(item.tag));
    }
    JavaBridge::call(kMoreView, "setAppMoreItemsByList", packages, imageURLs, storeURLs, names, tags);
}

void MoreShower::show() {
    if (!getAppMoreItems().empty()) JavaBridge::call(kMoreView, "show");
}

void LoadingUI::show() {
    JavaBridge::call(kLoadingView, "show");
}

void LoadingUI::hide() {
    JavaBridge::call(kLoadingView, "hide");
}

}  // namespace tollan

// The views' events. Each echoes the app that it was given, from which the app is rebuilt.

using namespace tollan;

namespace {

template <class Item>
Item echoed(jstring package, jstring imageURL, jstring storeURL, jint tag) {
    Item item;
    item.package = JavaBridge::jstring2string(package);
    item.imageURL = JavaBridge::jstring2string(imageURL);
    item.storeURL = JavaBridge::jstring2string(storeURL);
    item.tag = static_cast<std::uint32_t>(tag);
    return item;
}

AppScreenItem withFrame(AppScreenItem item, jint frame, jfloat delay) {
    item.frame = TypeConvert::toFrameType(frame);
    item.startFullDelayTime = delay;
    return item;
}

AppStickeeItem withAnimation(AppStickeeItem item, jboolean showClose, jint frames, jfloat speed) {
    item.showClose = showClose;
    item.stickeeFrames = frames;
    item.stickeeSpeed = speed;
    return item;
}

}  // namespace

TOLLAN_NATIVE(jboolean, TNScreenShower, shouldDisplay, jstring, jstring, jstring, jint, jstring, jint, jfloat) {
    return ScreenShower::getInstance()->shouldDisplay();
}

TOLLAN_NATIVE(void, TNScreenShower, onDisplay, jstring package, jstring image, jstring store, jint frame, jstring,
              jint tag, jfloat delay) {
    ScreenShower::getInstance()->onDisplay(withFrame(echoed<AppScreenItem>(package, image, store, tag), frame, delay));
}

TOLLAN_NATIVE(void, TNScreenShower, onClick, jstring package, jstring image, jstring store, jint frame, jstring,
              jint tag, jfloat delay) {
    ScreenShower::getInstance()->onClick(withFrame(echoed<AppScreenItem>(package, image, store, tag), frame, delay));
}

TOLLAN_NATIVE(void, TNScreenShower, onClose, jstring, jstring, jstring, jint, jstring, jint, jfloat) {
    ScreenShower::getInstance()->onClose();
}

TOLLAN_NATIVE(void, TNStickeeShower, onDisplay, jstring package, jstring image, jstring store, jboolean showClose,
              jint frames, jfloat speed, jstring, jint tag) {
    StickeeShower::getInstance()->onDisplay(
        withAnimation(echoed<AppStickeeItem>(package, image, store, tag), showClose, frames, speed));
}

TOLLAN_NATIVE(void, TNStickeeShower, onClick, jstring package, jstring image, jstring store, jboolean showClose,
              jint frames, jfloat speed, jstring, jint tag) {
    StickeeShower::getInstance()->onClick(
        withAnimation(echoed<AppStickeeItem>(package, image, store, tag), showClose, frames, speed));
}

TOLLAN_NATIVE(void, TNStickeeShower, onClose, jstring, jstring, jstring, jboolean, jint, jfloat, jstring, jint) {
    StickeeShower::getInstance()->onClose();
}

TOLLAN_NATIVE(jboolean, TNMoreShower, shouldDisplay) {
    return MoreShower::getInstance()->shouldDisplay();
}

TOLLAN_NATIVE(void, TNMoreShower, onDisplay) {
    MoreShower::getInstance()->onDisplay(MoreShower::getInstance()->getAppMoreItems());
}

TOLLAN_NATIVE(void, TNMoreShower, onClick, jstring package, jstring image, jstring store, jstring name, jint tag) {
    auto item = echoed<AppMoreItem>(package, image, store, tag);
    item.name = JavaBridge::jstring2string(name);
    MoreShower::getInstance()->onClick(item);
}

TOLLAN_NATIVE(void, TNMoreShower, onClose) {
    MoreShower::getInstance()->onClose();
}

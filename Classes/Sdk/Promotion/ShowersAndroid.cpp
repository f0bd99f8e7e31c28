/*
 * Carries apps to the Java views and brings the views' events back. A setter stores the app in the
 * base class and then sends its fields to Java, so it must come before show, which sends no data
 * and only tells the view to appear. Events arrive as native methods, which look up the callback
 * installed on the shower and call it. Most hand it an app rebuilt from the echoed fields, so the
 * report concerns the app that the view was given, even if the shower holds another by then.
 */
#include "Sdk/Promotion/ShowersAndroid.h"

#include "Sdk/Network/Error.h"
#include "Sdk/Network/JavaBridge.h"
#include "Sdk/Network/Utilities.h"

namespace tollan {

// The first three names appear again as bare words in the native methods below, so a renamed Java
// class has to be changed in both places.
constexpr const char* kScreenView = "TNScreenShower";
constexpr const char* kStickeeView = "TNStickeeShower";
constexpr const char* kMoreView = "TNMoreShower";
constexpr const char* kLoadingView = "TNLoadingUI";

// The portable header only declares getInstance. Defining it here gives callers the Android form
// without their naming it.
ScreenShower* ScreenShower::getInstance() {
    return &onlyOne<ScreenShowerAndroid>();
}

StickeeShower* StickeeShower::getInstance() {
    return &onlyOne<StickeeShowerAndroid>();
}

MoreShower* MoreShower::getInstance() {
    return &onlyOne<MoreShowerAndroid>();
}

LoadingUI* LoadingUI::getInstance() {
    return &onlyOne<LoadingUIAndroid>();
}

void ScreenShowerAndroid::setAppScreenItem(const AppScreenItem& item) {
    ScreenShower::setAppScreenItem(item);
    // The arguments go by position, so their order has to match the Java method. The view echoes
    // them in the same order to SCREEN_EVENT.
    JavaBridge::call(kScreenView, "setAppScreenItemByList", item.getPackage(), item.getImageURL(), item.getStoreURL(),
                     TypeConvert::toInt(item.getFrame()), item.getLocalImagePath(), static_cast<int>(item.getTag()),
                     item.getStartFullDelayTime());
}

void ScreenShowerAndroid::doShow() {
    // An empty app, which is what a group returns when it has none ready, never brings up the
    // view.
    if (getAppScreenItem().exists()) JavaBridge::call(kScreenView, "doShow");
}

void StickeeShowerAndroid::setPosition(Position position) {
    StickeeShower::setPosition(position);
    JavaBridge::call(kStickeeView, "setPosition", static_cast<int>(position));
}

void StickeeShowerAndroid::setAppStickeeItem(const AppStickeeItem& item) {
    StickeeShower::setAppStickeeItem(item);
    JavaBridge::call(kStickeeView, "setAppStickeeItemByList", item.getPackage(), item.getImageURL(), item.getStoreURL(),
                     item.getShowClose(), item.getStickeeFrames(), item.getStickeeSpeed(), item.getLocalImagePath(),
                     static_cast<int>(item.getTag()));
}

void StickeeShowerAndroid::show() {
    if (getAppStickeeItem().exists()) JavaBridge::call(kStickeeView, "show");
}

// There is no check for a held app, so a view already on screen can be taken down even after an
// empty app was set.
void StickeeShowerAndroid::hide() {
    JavaBridge::call(kStickeeView, "hide");
}

void MoreShowerAndroid::setAppMoreItems(const std::vector<AppMoreItem>& items) {
    MoreShower::setAppMoreItems(items);
    // The list crosses as parallel arrays, in which one index means one app: the second app is
    // entry 1 of all five. Each pass must therefore add to every array, even when a value is
    // empty.
    std::vector<std::string> packages, imageURLs, storeURLs, names;
    std::vector<int> tags;
    for (const AppMoreItem& item : items) {
        packages.push_back(item.getPackage());
        imageURLs.push_back(item.getImageURL());
        storeURLs.push_back(item.getStoreURL());
        names.push_back(item.getName());
        tags.push_back(static_cast<int>(item.getTag()));
    }
    JavaBridge::call(kMoreView, "setAppMoreItemsByList", packages, imageURLs, storeURLs, names, tags);
}

void MoreShowerAndroid::show() {
    if (!getAppMoreItems().empty()) JavaBridge::call(kMoreView, "show");
}

void LoadingUIAndroid::show() {
    JavaBridge::call(kLoadingView, "show");
}

void LoadingUIAndroid::hide() {
    JavaBridge::call(kLoadingView, "hide");
}

}  // namespace tollan

// The views' events. Each echoes the app that it was given, from which the app is rebuilt.

using namespace tollan;

namespace {

template <class Item>
Item echoed(jstring package, jstring imageURL, jstring storeURL, jint tag) {
    // Fields that are not echoed keep their defaults, the local picture path among them. The tag
    // matters most, since PromotionGroup marks an app as presented by it. The cast undoes the one
    // made on the way out, so -1 becomes 4294967295 again.
    Item item;
    item.setPackage(JavaBridge::jstring2string(package));
    item.setImageURL(JavaBridge::jstring2string(imageURL));
    item.setStoreURL(JavaBridge::jstring2string(storeURL));
    item.setTag(static_cast<std::uint32_t>(tag));
    return item;
}

AppScreenItem withFrame(AppScreenItem item, jint frame, jfloat delay) {
    // Reverses the TypeConvert::toInt with which setAppScreenItem sent the frame.
    item.setFrame(TypeConvert::toFrameType(frame));
    item.setStartFullDelayTime(delay);
    return item;
}

AppStickeeItem withAnimation(AppStickeeItem item, jboolean showClose, jint frames, jfloat speed) {
    item.setShowClose(showClose);
    item.setStickeeFrames(frames);
    item.setStickeeSpeed(speed);
    return item;
}

/// A callback that is not set does nothing, and answers no.
template <class Result, class... Parameters, class... Arguments>
Result tell(const std::function<Result(Parameters...)>& callback, const Arguments&... arguments) {
    // Result() is false for a question and also valid for void, so one template serves both
    // questions and reports.
    return callback ? callback(arguments...) : Result();
}

}  // namespace

// The unnamed jstring is the local picture path. It is not used, but has to stay in the list
// because the Java method passes it.
#define SCREEN_EVENT(Result, method, getCallback)                                                                     \
    TOLLAN_NATIVE(Result, TNScreenShower, method, jstring package, jstring image, jstring store, jint frame, jstring, \
                  jint tag, jfloat delay) {                                                                           \
        return tell(ScreenShower::getInstance()->getCallback(),                                                       \
                    withFrame(echoed<AppScreenItem>(package, image, store, tag), frame, delay));                      \
    }

SCREEN_EVENT(jboolean, shouldDisplay, getShouldShowAppCallback)
SCREEN_EVENT(void, onDisplay, getDidShowAppCallback)
SCREEN_EVENT(void, onClick, getDidClickAppCallback)
SCREEN_EVENT(void, onClose, getDidCloseAppCallback)

#define STICKEE_EVENT(method, getCallback)                                                                          \
    TOLLAN_NATIVE(void, TNStickeeShower, method, jstring package, jstring image, jstring store, jboolean showClose, \
                  jint frames, jfloat speed, jstring, jint tag) {                                                   \
        tell(StickeeShower::getInstance()->getCallback(),                                                           \
             withAnimation(echoed<AppStickeeItem>(package, image, store, tag), showClose, frames, speed));          \
    }

STICKEE_EVENT(onDisplay, getDidShowAppCallback)
STICKEE_EVENT(onClick, getDidClickAppCallback)
STICKEE_EVENT(onClose, getDidCloseAppCallback)

TOLLAN_NATIVE(jboolean, TNMoreShower, shouldDisplay) {
    return tell(MoreShower::getInstance()->getShouldShowMoreCallback());
}

TOLLAN_NATIVE(void, TNMoreShower, onDisplay) {
    // This event echoes nothing, so the report carries the list that the shower holds now.
    tell(MoreShower::getInstance()->getDidShowMoreCallback(), MoreShower::getInstance()->getAppMoreItems());
}

TOLLAN_NATIVE(void, TNMoreShower, onClick, jstring package, jstring image, jstring store, jstring name, jint tag) {
    auto item = echoed<AppMoreItem>(package, image, store, tag);
    // Only the More view echoes a name, so it is set here and not in the shared function.
    item.setName(JavaBridge::jstring2string(name));
    tell(MoreShower::getInstance()->getDidClickMoreItemCallback(), item);
}

TOLLAN_NATIVE(void, TNMoreShower, onClose) {
    tell(MoreShower::getInstance()->getDidCloseMoreCallback());
}

// The icons that the Java side fetches pass the SDK's own check of a picture, and a refusal counts as a failed
// download.
TOLLAN_NATIVE(jstring, Icons, refusal, jbyteArray picture, jint largestBytes, jint largestSide) {
    std::string bytes(static_cast<size_t>(env->GetArrayLength(picture)), '\0');
    // Copies the picture into a buffer of our own, so there are no array elements to release
    // afterwards. An empty array gives an empty string, which goes through the same check.
    env->GetByteArrayRegion(picture, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    // Both limits must not be negative: the casts would turn -1 into the largest unsigned value.
    const PictureUtil::Limits limits{static_cast<size_t>(largestBytes), static_cast<uint32_t>(largestSide)};
    const std::string reason = PictureUtil::refusal(bytes, limits);
    if (!reason.empty()) Error::handleError(Error::NetworkError, "Icon Download", "Refused: " + reason);
    // An empty string tells Java that the picture was accepted.
    return jni::toJava(env, reason);
}

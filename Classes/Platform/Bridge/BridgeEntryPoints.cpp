// The native methods of the Java classes QNJni and PubShareService. They may be called on any thread: each copies its
// arguments and hands its work to the game's.
#include "Platform/Bridge/GameThread.h"
#include "Platform/Bridge/JSBCommonFunctions.h"
#include "Platform/Bridge/JavaObject.h"
#include "Platform/Facades/QNApplication.h"
#include "Platform/Facades/QNFacebook.h"

// Their texts arrive as UTF-8, the engine's own. Taken as GB2312 bytes, as the configuration's keys are, a Chinese name
// would show as other characters and a text outside that set, such as an accented name, would turn into question marks.
using jni::toString;

namespace {

// The receiver is fetched inside the queued work, so the Java thread touches none of its state.
// The number is captured by value.
void tellReceiver(void (JSBCommonFunctions::*operation)(int), int number) {
    onGameThread([=] { (JSBCommonFunctions::getInstance()->*operation)(number); });
}

// The arguments are taken and captured by value, because the entry point has returned by the time
// the work runs. Callers pass finished C++ copies, never JNI references, which end with the native
// call.
template <class Operation, class... Arguments>
void tellFacebookDelegate(Operation operation, Arguments... arguments) {
    onGameThread([=] {
        // The delegate is read when the work runs, not when Java calls. A result therefore reaches
        // whichever delegate is set by then, and is dropped when there is none.
        if (QNFacebook::delegateFacebook) (QNFacebook::delegateFacebook->*operation)(arguments...);
    });
}

// The braces fill QNFBFriend in the order of its fields. Swapping uid and devices in that struct
// would still compile, but mix up the two texts here.
QNFBFriend copyFriend(const JavaObject& entry) {
    return {entry.flag("bInstalled"), entry.text("uid"), entry.text("devices")};
}

}  // namespace

// The Java VM finds a native method by this symbol, built from package, class and method name, so
// a rename on either side must be made on both. The jclass parameter is there because the Java
// methods are static.
#define BRIDGE_ENTRY(name) extern "C" JNIEXPORT void Java_com_lumora_kelbra_template_QNJni_##name

// The kind goes on unchecked, since videoDismiss itself ignores all but 1 and 2.
BRIDGE_ENTRY(videoDismiss)(JNIEnv*, jclass, jint kind) {
    tellReceiver(&JSBCommonFunctions::videoDismiss, kind);
}

// This amount is paid as diamonds, and the event for it follows only if the balance took them.
BRIDGE_ENTRY(receivedRewardFromBee7)(JNIEnv*, jclass, jint amount) {
    tellReceiver(&JSBCommonFunctions::receivedRewardFromBee7, amount);
}

// Pays nothing: the receiver only posts the amount as an event.
BRIDGE_ENTRY(didCloseRewardFromBee7)(JNIEnv*, jclass, jint amount) {
    tellReceiver(&JSBCommonFunctions::didCloseRewardFromBee7, amount);
}

BRIDGE_ENTRY(nativeAddTapjoyCurrency)(JNIEnv*, jclass, jint amount) {
    tellReceiver(&JSBCommonFunctions::addTapjoyCurrency, amount);
}

// Belongs to another Java class, so its symbol is spelled out instead of coming from BRIDGE_ENTRY.
extern "C" JNIEXPORT void Java_com_lumora_kelbra_template_PubShareService_changeTotalMoney(JNIEnv*, jclass,
                                                                                           jint amount) {
    tellReceiver(&JSBCommonFunctions::changeTotalMoneyFromTJ, amount);
}

// The body is empty, but the symbol lets a Java call resolve instead of throwing
// UnsatisfiedLinkError.
BRIDGE_ENTRY(nativePhotoIsPickedWithData)(JNIEnv*, jclass, jstring) {}

BRIDGE_ENTRY(nativeDidReceiveRemoteNotification)(JNIEnv* env, jclass, jstring content, jstring key) {
    if (!content) return;
    // Both texts are copied before queuing, as the jstrings are valid only during this call. A
    // copied string cannot tell a null key from an empty one, so hasKey remembers it, and a null
    // key adds no entry to the notification.
    onGameThread([content = toString(env, content), hasKey = key != nullptr, key = toString(env, key)] {
        QNApplication::didReceiveRemoteNotification(content.c_str(), hasKey ? key.c_str() : nullptr);
    });
}

BRIDGE_ENTRY(nativeDidRegisterForRemoteNotificationsWithDeviceToken)(JNIEnv* env, jclass, jstring token) {
    if (!token) return;
    onGameThread(
        [token = toString(env, token)] { QNApplication::didRegisterForRemoteNotificationsWithDeviceToken(token); });
}

BRIDGE_ENTRY(nativeDidReceiveFacebookRequestData)(JNIEnv* env, jclass, jstring data) {
    onGameThread([data = toString(env, data)] { QNFacebook::handleRequestData(data); });
}

BRIDGE_ENTRY(nativeFbShareScoreDidFinish)(JNIEnv*, jclass) {
    tellFacebookDelegate(&QNFacebookDelegate::fbShareScoreDidFinish);
}

BRIDGE_ENTRY(nativeFbShareScoreDidFailed)(JNIEnv*, jclass) {
    tellFacebookDelegate(&QNFacebookDelegate::fbShareScoreDidFailed);
}

BRIDGE_ENTRY(nativeFbSharePictureDidFinish)(JNIEnv*, jclass) {
    tellFacebookDelegate(&QNFacebookDelegate::fbSharePictureDidFinish);
}

BRIDGE_ENTRY(nativeFbSharePictureDidFailed)(JNIEnv*, jclass) {
    tellFacebookDelegate(&QNFacebookDelegate::fbSharePictureDidFailed);
}

BRIDGE_ENTRY(nativeFbShareAppLinkDidFinish)(JNIEnv*, jclass) {
    tellFacebookDelegate(&QNFacebookDelegate::fbShareAppLinkDidFinish);
}

BRIDGE_ENTRY(nativeFbShareAppLinkDidFailed)(JNIEnv*, jclass) {
    tellFacebookDelegate(&QNFacebookDelegate::fbShareAppLinkDidFailed);
}

BRIDGE_ENTRY(nativeFbGetFriendsDidFailed)(JNIEnv* env, jclass, jstring message) {
    tellFacebookDelegate(&QNFacebookDelegate::fbGetFriendsDidFailed, toString(env, message));
}

BRIDGE_ENTRY(nativeFbLoginDidFailed)(JNIEnv* env, jclass, jstring message) {
    tellFacebookDelegate(&QNFacebookDelegate::fbLoginDidFailed, toString(env, message));
}

BRIDGE_ENTRY(nativeFbSendRequstDidFinish)(JNIEnv* env, jclass, jstring message) {
    tellFacebookDelegate(&QNFacebookDelegate::fbSendRequstDidFinish, toString(env, message));
}

BRIDGE_ENTRY(nativeFbSendRequstDidFailed)(JNIEnv* env, jclass, jstring message) {
    tellFacebookDelegate(&QNFacebookDelegate::fbSendRequstDidFailed, toString(env, message));
}

// The five texts travel as one array, in the order a to e, because fbLoginDidFinish takes them
// that way.
BRIDGE_ENTRY(nativeFbLoginDidFinish)
(JNIEnv* env, jclass, jstring a, jstring b, jstring c, jstring d, jstring e, jlong number) {
    const std::array texts{toString(env, a), toString(env, b), toString(env, c), toString(env, d), toString(env, e)};
    tellFacebookDelegate(&QNFacebookDelegate::fbLoginDidFinish, texts, number);
}

BRIDGE_ENTRY(nativeFbGetFriendsDidFinish)(JNIEnv* env, jclass, jobjectArray friends) {
    // The array is read here, while its reference is still valid. A null array gives an empty
    // list, and null entries are left out: three entries with one null give two friends.
    tellFacebookDelegate(&QNFacebookDelegate::fbGetFriendsDidFinish, JavaObject::copyAll(env, friends, copyFriend));
}

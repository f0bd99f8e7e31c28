// The native methods of the Java classes KelbraSta and KelbraUserTrack.
#include "Sdk/Analytics/KelbraSta.h"
#include "Sdk/Analytics/Sta.h"
#include "Sdk/Analytics/TrackManager.h"
#include "Sdk/Network/JavaBridge.h"

using namespace tollan;
using jni::toString;

// The two texts that go back, the version here and the token below, are ASCII, which JNI's form of UTF-8 takes as is.
TOLLAN_NATIVE(jstring, KelbraSta, getStaAppVersion) {
    // The temporary string lives until the call ends, and `NewStringUTF` copies it, so Java's
    // string does not depend on it.
    return env->NewStringUTF(Sta::getInstance()->getAppVersion().c_str());
}

// Each call counts as one launch of the app, so Java should make it once per launch.
TOLLAN_NATIVE(void, KelbraSta, start, jstring appId) {
    KelbraSta::getInstance()->start(toString(env, appId));
}

TOLLAN_NATIVE(jboolean, KelbraSta, shouldTrackAD) {
    return KelbraSta::getInstance()->shouldTrackAD();
}

// The count is raised inside `start`; read before that, it does not yet include the current
// launch.
TOLLAN_NATIVE(jint, KelbraSta, getAppOpenTimes) {
    return KelbraSta::getInstance()->getAppOpenTimes();
}

TOLLAN_NATIVE(void, KelbraSta, setIsPay, jboolean pay) {
    KelbraSta::getInstance()->setIsPay(pay);
}

// Marks the player as paying too, so Java need not call `setIsPay` first.
TOLLAN_NATIVE(void, KelbraSta, onPay, jfloat amount) {
    KelbraSta::getInstance()->onPay(amount);
}

TOLLAN_NATIVE(jstring, KelbraSta, getToken, jint placement, jint level) {
    return env->NewStringUTF(KelbraSta::getInstance()->getToken(placement, level).c_str());
}

// The token is the JSON text that `PlacementToken` parses. One without a readable id and level
// sends no event.
TOLLAN_NATIVE(void, KelbraSta, onAdShow, jstring token) {
    KelbraSta::getInstance()->onAdShow(toString(env, token));
}

TOLLAN_NATIVE(void, KelbraSta, onAdClick, jstring token) {
    KelbraSta::getInstance()->onAdClick(toString(env, token));
}

// True means that the token met a loaded banner, not that an event went out: in a country that is
// not tracked, `onAdAction` still drops it.
TOLLAN_NATIVE(jboolean, KelbraSta, onShowBanner, jstring token, jboolean secondSlot) {
    return KelbraSta::getInstance()->onShowBanner(toString(env, token), secondSlot);
}

TOLLAN_NATIVE(jboolean, KelbraSta, onBannerLoaded, jstring token, jboolean secondSlot) {
    return KelbraSta::getInstance()->onBannerLoaded(toString(env, token), secondSlot);
}

// Only the slot matters to the native side, which ignores the token.
TOLLAN_NATIVE(void, KelbraSta, onBannerFailToLoad, jstring token, jboolean secondSlot) {
    KelbraSta::getInstance()->onBannerFailToLoad(toString(env, token), secondSlot);
}

TOLLAN_NATIVE(void, KelbraSta, onHideBanner, jboolean secondSlot) {
    KelbraSta::getInstance()->onHideBanner(secondSlot);
}

// Takes plain numbers instead of a token. For a level to be filled in, Java has to pass the same
// number as `kNoLevel`.
TOLLAN_NATIVE(void, KelbraSta, onShowUI, jint placement, jint level) {
    KelbraSta::getInstance()->onShowUI(placement, level);
}

TOLLAN_NATIVE(void, KelbraSta, onClickUI, jint placement, jint level) {
    KelbraSta::getInstance()->onClickUI(placement, level);
}

TOLLAN_NATIVE(void, KelbraSta, onPage, jstring page) {
    KelbraSta::getInstance()->onPage(toString(env, page));
}

// `kind` has to be a number of `GameConsume`. It also becomes part of the settings keys, so
// renumbering the enum would attach stored totals to other kinds.
TOLLAN_NATIVE(void, KelbraSta, onConsume, jint kind, jfloat amount, jint level) {
    KelbraSta::getInstance()->onConsume(static_cast<GameConsume>(kind), amount, level);
}

TOLLAN_NATIVE(void, KelbraSta, onPlayLevel, jint level) {
    KelbraSta::getInstance()->onPlayLevel(level);
}

TOLLAN_NATIVE(void, KelbraSta, onLevelEnd, jint level, jboolean passed) {
    KelbraSta::getInstance()->onLevelEnd(level, passed);
}

TOLLAN_NATIVE(void, KelbraSta, onFBLogin) {
    KelbraSta::getInstance()->onFBLogin();
}

TOLLAN_NATIVE(void, KelbraSta, onFBLogout) {
    KelbraSta::getInstance()->onFBLogout();
}

// An empty version is allowed; the event then carries the time alone.
TOLLAN_NATIVE(void, KelbraSta, onFBSpread, jstring version) {
    KelbraSta::getInstance()->onFBSpread(toString(env, version));
}

TOLLAN_NATIVE(void, KelbraSta, onFBSendGives) {
    KelbraSta::getInstance()->onFBSendGives();
}

TOLLAN_NATIVE(void, KelbraSta, onFBInvites) {
    KelbraSta::getInstance()->onFBInvites();
}

// This and the two methods below are served by static functions of `KelbraUserTracker`, not by the
// singleton used above.
TOLLAN_NATIVE(void, KelbraUserTrack, start) {
    KelbraUserTracker::start();
}

TOLLAN_NATIVE(void, KelbraUserTrack, traceAd, jstring countType, jstring adType, jstring platform) {
    KelbraUserTracker::traceAd(toString(env, countType), toString(env, adType), toString(env, platform));
}

// Five texts of one type stand side by side, so the order must agree with Java's declaration and
// with `traceAdEcpm`; the compiler cannot notice a swap.
TOLLAN_NATIVE(void, KelbraUserTrack, traceAdEcpm, jstring adType, jstring posType, jstring posId, jstring platform,
              jstring platformId, jint count) {
    KelbraUserTracker::traceAdEcpm(toString(env, adType), toString(env, posType), toString(env, posId),
                                   toString(env, platform), toString(env, platformId), count);
}

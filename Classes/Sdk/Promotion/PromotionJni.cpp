// The native methods of the Java classes KelbraGameShow and TNHelper, and the delegate that reports back to Java.
#include "Sdk/Config/AppConfig.h"
#include "Sdk/Network/AdaptersAndroid.h"
#include "Sdk/Network/JavaBridge.h"
#include "Sdk/Network/Schedule.h"
#include "Sdk/Network/TimeManager.h"
#include "Sdk/Promotion/KelbraGameShow.h"

using namespace tollan;
using jni::toJava;
using jni::toString;

namespace {

/// Passes each report to the responder's static method of the same name.
class KelbraGameShowDelegateAndroid final : public KelbraGameShowDelegate,
                                            public Singleton<KelbraGameShowDelegateAndroid> {
    using Text = const std::string&;
    static constexpr const char* kResponder = "KelbraGameShowResponder";

    // The name has to come from __func__ in each override, since inside this template it would be
    // "tell". That makes the C++ method names part of the link to Java: renaming one here without
    // its twin in the responder breaks that report.
    template <class... Texts>
    static void tell(const char* method, const Texts&... texts) {
        JavaBridge::call(kResponder, method, texts...);
    }

    // The fallback answer handed over is true here but false for the start interstitial, although
    // the base class answers true to both.
    bool shouldDisplayInterstitial() override { return JavaBridge::callOr(true, kResponder, __func__); }
    bool shouldDisplayStartInterstitial() override { return JavaBridge::callOr(false, kResponder, __func__); }
    void didDisplayInterstitial(Text placement) override { tell(__func__, placement); }
    void didClickInterstitial(Text placement) override { tell(__func__, placement); }
    void didFailedToShowInterstitial(Text placement) override { tell(__func__, placement); }
    void didDisplayStartInterstitial(Text placement) override { tell(__func__, placement); }
    void didClickStartInterstitial(Text placement) override { tell(__func__, placement); }
    void didDisplayStickee(Text placement) override { tell(__func__, placement); }
    void didClickStickee(Text placement) override { tell(__func__, placement); }
    void didDisplayAlert(Text placement) override { tell(__func__, placement); }
    void didClickAlert(Text placement) override { tell(__func__, placement); }
    void didDisplayBanner(Text placement) override { tell(__func__, placement); }
    void didClickBanner(Text placement) override { tell(__func__, placement); }
    void didDisplayMore(Text placement) override { tell(__func__, placement); }
    void didClickMore(Text placement) override { tell(__func__, placement); }
    void didCloseInterstitial() override { tell(__func__); }
    void didCloseStartInterstitial() override { tell(__func__); }
    void didCloseStickee() override { tell(__func__); }
    void didCacheAlertData() override { tell(__func__); }
    void didCloseAlert() override { tell(__func__); }
    void didCloseMore() override { tell(__func__); }
    void didReciveError(Text event, Text what, Text reason) override { tell(__func__, event, what, reason); }
    void didReciveWebRespondTimeTrack(Text event, Text country, Text value) override {
        tell(__func__, event, country, value);
    }
};

// Unlike the flag below, this is a plain double, because nativeMainLoop alone touches it. That
// method must therefore not run on two threads at once.
double previousTick = 0;
/// Makes the next step 0, so that time spent in the background never reaches the timers.
std::atomic<bool> resumed = true;

}  // namespace

// A thread that native code attached finds only system classes through plain JNI lookup, so the
// app's class loader is taken from the context for calls made from such threads.
TOLLAN_NATIVE(void, KelbraGameShow, nativeSetContext, jobject context, jobject assetManager) {
    JavaBridge::setClassLoaderFrom(context);
    FileManagerAndroid::setAssetManager(JavaBridge::assetFolderOf(assetManager));
}

// Each call moves the schedule on by the time since the last one. The retries of PromotionGroup
// and the delay of the start interstitial wait on that schedule.
TOLLAN_NATIVE(void, KelbraGameShow, nativeMainLoop) {
    const double now = Clock::now();
    // From a tick of 100 to one of 100.5 the step is 0.5, and a clock set back to 90 gives 0
    // instead of a negative step. The exchange reads and clears the flag in one go, so a resume
    // reported from another thread at that moment is not lost.
    const double step = resumed.exchange(false) ? 0 : std::max(now - previousTick, 0.0);
    // Stored even when the step was forced to 0, so that the next step is measured from here and
    // not from before the pause.
    previousTick = now;
    Schedule::getInstance()->update(static_cast<float>(step));
}

// Nothing here stops the timers: while the Java side keeps calling nativeMainLoop, they keep
// running.
TOLLAN_NATIVE(void, KelbraGameShow, nativeOnPause) {
    DeviceInfoManagerAndroid::appDidPause();
}

TOLLAN_NATIVE(void, KelbraGameShow, nativeOnResume) {
    resumed = true;
    DeviceInfoManagerAndroid::appDidResume();
}

TOLLAN_NATIVE(void, TNHelper, setDeviceId, jstring id) {
    device().setDeviceId(toString(env, id));
}

// A repeated start hands over the same delegate object, as it is a singleton and not made per
// call.
TOLLAN_NATIVE(jboolean, KelbraGameShow, start) {
    return KelbraGameShow::startWithDelegate(KelbraGameShowDelegateAndroid::getInstance());
}

// Goes straight to AppConfig and not through the facade.
TOLLAN_NATIVE(void, KelbraGameShow, cacheAppConfig) {
    AppConfig::getInstance()->cacheAppConfigInner();
}

// The spelling is part of the link to Java, where the native method has to be declared under the
// same name.
TOLLAN_NATIVE(void, KelbraGameShow, willShowInterstitlal) {
    KelbraGameShow::willShowInterstitlal();
}

TOLLAN_NATIVE(void, KelbraGameShow, cacheInterstitial) {
    KelbraGameShow::cacheInterstitial();
}

TOLLAN_NATIVE(jboolean, KelbraGameShow, hasInterstitial) {
    return KelbraGameShow::hasInterstitial();
}

TOLLAN_NATIVE(void, KelbraGameShow, showInterstitial, jstring placement) {
    KelbraGameShow::showInterstitial(toString(env, placement));
}

TOLLAN_NATIVE(jboolean, KelbraGameShow, isStartInterstitialShowed) {
    return KelbraGameShow::isStartInterstitialShowed();
}

// To matter on the first launch, this has to come before showStartInterstitial.
TOLLAN_NATIVE(void, KelbraGameShow, enableStartInterstitialFirstStart) {
    KelbraGameShow::enableStartInterstitialFirstStart();
}

// The finished callback can reach Java before this call returns, when nothing is shown, so the
// Java side must be ready for it beforehand. It does not come at all for a call that is dropped
// because an earlier one still waits for its display.
TOLLAN_NATIVE(void, KelbraGameShow, showStartInterstitial, jstring placement) {
    KelbraGameShow::showStartInterstitial(
        [] { JavaBridge::call("KelbraGameShow", "showStartInterstitialFinishedCallback"); }, toString(env, placement));
}

TOLLAN_NATIVE(void, KelbraGameShow, cacheStickee) {
    KelbraGameShow::cacheStickee();
}

// The number follows the order of the enum, from 0 for TopLeft to 3 for BottomRight, so 2 means
// BottomLeft. The cast does not check the range, and reordering the enum would move the view.
TOLLAN_NATIVE(void, KelbraGameShow, showStickeeNative, jint position, jstring placement) {
    KelbraGameShow::showStickee(static_cast<KelbraGameShow::StickeePosition>(position), toString(env, placement));
}

TOLLAN_NATIVE(void, KelbraGameShow, hideStickee) {
    KelbraGameShow::hideStickee();
}

TOLLAN_NATIVE(jboolean, KelbraGameShow, getStickeeIsShowing) {
    return KelbraGameShow::getStickeeIsShowing();
}

TOLLAN_NATIVE(void, KelbraGameShow, cacheAlert) {
    KelbraGameShow::cacheAlert();
}

TOLLAN_NATIVE(jboolean, KelbraGameShow, hasAlert) {
    return KelbraGameShow::hasAlert();
}

// Java has no unsigned int, so a tag above 2147483647 arrives as a negative number with the same
// bits: 4294967295 becomes -1.
TOLLAN_NATIVE(jint, KelbraGameShow, getKelbraAlertDataTag) {
    return static_cast<jint>(KelbraGameShow::getKelbraAlertData().tag);
}

// Each of these getters asks the facade for the data anew. Read all the fields before reporting
// the alert with `consume` set, or the later ones may belong to the next app.
TOLLAN_NATIVE(jstring, KelbraGameShow, getKelbraAlertDataPackage) {
    return toJava(env, KelbraGameShow::getKelbraAlertData().package);
}

// Java gets the address and no local file, because AlertKind needs no picture and its group never
// hands its apps to the downloader.
TOLLAN_NATIVE(jstring, KelbraGameShow, getKelbraAlertDataImageURL) {
    return toJava(env, KelbraGameShow::getKelbraAlertData().imageURL);
}

TOLLAN_NATIVE(jstring, KelbraGameShow, getKelbraAlertDataStoreURL) {
    return toJava(env, KelbraGameShow::getKelbraAlertData().storeURL);
}

TOLLAN_NATIVE(jstring, KelbraGameShow, getKelbraAlertDataName) {
    return toJava(env, KelbraGameShow::getKelbraAlertData().name);
}

TOLLAN_NATIVE(jstring, KelbraGameShow, getKelbraAlertDataDescription) {
    return toJava(env, KelbraGameShow::getKelbraAlertData().description);
}

TOLLAN_NATIVE(void, KelbraGameShow, setAlertIsPresented, jstring placement, jboolean consume) {
    KelbraGameShow::setAlertIsPresented(toString(env, placement), consume);
}

TOLLAN_NATIVE(void, KelbraGameShow, setAlertIsClicked) {
    KelbraGameShow::setAlertIsClicked();
}

// The banner has no getters of its own: Java draws it from the alert data above.
TOLLAN_NATIVE(void, KelbraGameShow, setBannerIsPresented, jstring placement, jboolean consume) {
    KelbraGameShow::setBannerIsPresented(toString(env, placement), consume);
}

TOLLAN_NATIVE(void, KelbraGameShow, setBannerIsClicked) {
    KelbraGameShow::setBannerIsClicked();
}

TOLLAN_NATIVE(void, KelbraGameShow, cacheMore) {
    KelbraGameShow::cacheMore();
}

TOLLAN_NATIVE(jboolean, KelbraGameShow, hasMore) {
    return KelbraGameShow::hasMore();
}

// With no list ready this does nothing, so a caller that needs to know asks hasMore first.
TOLLAN_NATIVE(void, KelbraGameShow, showMore, jstring placement) {
    KelbraGameShow::showMore(toString(env, placement));
}

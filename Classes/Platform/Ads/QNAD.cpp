/*
 * Passes the game's ad requests on to the Java side through the JNI functions and hands back their
 * answers. It keeps no state of its own. Some calls add a step on the way: a settings check, an
 * analytics event, a conversion of units or a hop to the game's thread. Delays and the choice
 * between ad kinds are left to the caller.
 */
#include "Platform/Ads/QNAD.h"

#include "Engine/Scene/Director.h"
#include "Platform/Analytics/QNAnalytics.h"
#include "Platform/Bridge/GameThread.h"
#include "Platform/Bridge/JavaBridge.h"
#include "Sdk/Config/AppConfig.h"
#include "Sdk/Promotion/KelbraGameShow.h"

void QNAD::loadAD() {
    loadADJNI();
}

void QNAD::removeAD() {
    removeADJNI();
}

void QNAD::showTJ() {
    showTJJNI();
}

void QNAD::tapjoyActionComplete() {
    tapjoyActionCompleteJNI();
}

void QNAD::willShowADToGetBonus() {
    willShowADToGetBonusJNI();
}

void QNAD::showAD(bool show, bool position, int parameter) {
    showADJNI(show, position, parameter);
}

void QNAD::showBanner(float time, bool show, bool position, int pending, const std::string& placement,
                      const std::string& token) {
    showBannerJNI(time, show, position, pending, placement, token);
}

// Scales frame pixels to design units: 100 pixels on a frame 1280 high with a design height of 640
// give 50 units.
float QNAD::getAdHeight() {
    return getAdHeightJNI() * engine::windowSize().height / engine::director().frameSize().height;
}

// The setting is tested first, so Java isn't asked at all while stickers are off.
bool QNAD::isStickeeReady() {
    return AppConfig::getInstance()->getIsStickee() && isStickeeReadyJNI();
}

void QNAD::showMCAdStickee(bool show, int parameter) {
    showMCAdStickeeJNI(show, parameter);
}

void QNAD::showMCAdStickeeDirectly(bool show, int parameter) {
    showMCAdStickeeJNI(show, parameter);
}

bool QNAD::hasVideoOnly() {
    return isVideoOnlyReadyJNI();
}

void QNAD::showVideoOnly() {
    showVideoOnlyJNI("");
}

void QNAD::cacheInterstritial() {
    cacheInterstritialJNI();
}

void QNAD::willShowInterstitlal() {
    willShowInterstitlalJNI();
}

bool QNAD::hasChartboostOnly() {
    return hasChartboostOnlyJNI();
}

void QNAD::showChartboostOnly(const std::string& location) {
    showChartboostOnlyJNI(location);
}

bool QNAD::hasADMobInterstitialOnly() {
    return hasADMobInterstitialOnlyJNI();
}

void QNAD::showADMobInterstitialOnly(const std::string& location) {
    showADMobInterstitialOnlyJNI(location);
}

bool QNAD::hasKelbraInterstitialOnly() {
    return hasKelbraInterstitialOnlyJNI();
}

void QNAD::showKelbraInterstitialOnly() {
    showKelbraInterstitialOnlyJNI();
}

// The switch is off by default, so the group counts as not ready until the server turns it on.
// After that the first ready kind ends the questions to Java.
bool QNAD::hasInterstitialGroupOnly() {
    if (!AppConfig::getInstance()->getGameFunctionSettingBool("ShowInterstritialOnly", false)) return false;
    return hasADMobInterstitialOnly() || hasChartboostOnly() || hasKelbraInterstitialOnly();
}

// Neither the switch nor readiness is tested here; hasInterstitialGroupOnly answers both.
void QNAD::showInterstitialGroupOnly() {
    showInterstritialOnly("Undefine", "");
}

// The placement goes only into the event and the location only to Java. The event is logged before
// the call, so it counts requests and not ads seen.
void QNAD::showInterstritial(const std::string& placement, const std::string& location) {
    QNAnalytics::onEvent("AD_WillShowInterstritial", {{"ShowTime", placement}});
    showInterstritialJNI(location);
}

void QNAD::showInterstritialOnly(const std::string& placement, const std::string& location) {
    QNAnalytics::onEvent("AD_WillShowInterstritialOnly", {{"ShowTime", placement}});
    showInterstritialOnlyJNI(location);
}

void QNAD::showStartInterstritial(const std::function<void()>& done) {
    if (!AppConfig::getInstance()->getIsStartInterstitial()) {
        if (done) done();
        return;
    }
    // The event is logged only while no start interstitial is marked as shown, but the show call
    // below is made either way.
    if (!KelbraGameShow::isStartInterstitialShowed()) QNAnalytics::onEvent("AD_WillShowStartInterstritial", {});
    KelbraGameShow::showStartInterstitial(
        [done] {
            // The callback is held by value, because it can run after this method has returned and
            // the caller's function is gone. An empty one is skipped instead of being queued.
            if (done) onGameThread(done);
        },
        "");
}

bool QNAD::hasNativeAD() {
    return hasNativeADJNI();
}

void QNAD::showNativeAD(const std::string& theme, float x, float y, float width, float height,
                        const std::string& token) {
    showNativeADJNI(theme, x, y, width, height, token);
}

void QNAD::hideNativeAD() {
    hideNativeADJNI();
}

void QNAD::pauseNativeAD() {
    pauseNativeADJNI();
}

void QNAD::resumeNativeAD() {
    resumeNativeADJNI();
}

void QNAD::setWillPausingAllAdsOnNativeShow() {
    setWillPausingAllAdsOnNativeShowJNI();
}

void QNAD::setInnerNativeTokens(const std::string& first, const std::string& second) {
    setInnerNativeTokensJNI(first, second);
}

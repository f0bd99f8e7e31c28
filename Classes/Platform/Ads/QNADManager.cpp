/*
 * Decides by remote settings and chance which ad a placement gets, then calls QNAD at once or goes
 * through the listener, which waits out a delay. Most settings are looked up under a prefix, the
 * placement and Screen, with a default in the code for what the server doesn't set. The one banner
 * armed by willShowHBanner is shared by the whole process: getHBannerButtonDelay reads it, and
 * showBanner takes it and leaves the defaults behind.
 */
#include "Platform/Ads/QNADManager.h"

#include "Engine/Engine.h"
#include "Platform/Ads/NativeAdTheme.h"
#include "Platform/Ads/QNAD.h"
#include "Platform/Ads/QNADManagerListener.h"
#include "Platform/Analytics/QNAnalytics.h"
#include "Platform/Facades/QNSpread.h"
#include "Sdk/Config/AppConfig.h"
#include "Sdk/Network/Singleton.h"

using namespace engine;

namespace {

constexpr float kBannerShowSeconds = 2;
constexpr float kBannerButtonDelay = 0.6f;

// The defaults are the unarmed state: nothing pending, no token, 2 seconds of show time and a
// button delay of 0.6 seconds.
struct TransitionBanner {
    bool pending = false;
    std::string token;
    float showTime = kBannerShowSeconds;
    float buttonDelay = kBannerButtonDelay;
};

/// The banner armed for the next change of scene, one for the process.
TransitionBanner& armedBanner() {
    return tollan::onlyOne<TransitionBanner>();
}

// Its address identifies the waiting timers in the scheduler, so it has to outlive every scene; as
// a global it does.
QNADManagerListener listener;

AppConfig& remote() {
    return *AppConfig::getInstance();
}

/// Every switch of a placement is on unless the server says otherwise.
bool isOn(const char* prefix, const std::string& placement) {
    return remote().getGameFunctionSettingBool(prefix + placement + "Screen", true);
}

float number(const char* prefix, const std::string& placement, float fallback) {
    return remote().getGameFunctionSettingFloat(prefix + placement + "Screen", fallback);
}

/// A rate of 1 always wins and one of 0 never.
bool wins(float rate) {
    // The next random number is added to the clock so that two rolls at the same clock reading
    // need not start from the same seed. Each roll reseeds the generator that later draws use.
    Random::seed(static_cast<std::int64_t>(Clock::now() * 1000) + Random::next());
    return rate > Random::fraction();
}

std::string tokenAt(const QNADManager::Tokens& tokens, int index) {
    // The map is const, so [] isn't available, and at alone would throw for a missing index.
    return tokens.contains(index) ? tokens.at(index) : "";
}

void showOwnInterstitialAfter(float delay) {
    // The event and the notice to Java come before the readiness test, so they go out even when no
    // ad is ready and nothing gets scheduled.
    QNAnalytics::onEvent("QNAdManagerWillShowKelbraCB", {});
    QNAD::willShowInterstitlal();
    if (QNAD::hasKelbraInterstitialOnly()) listener.showKelbraInterstitialOnlyListener(delay);
}

}  // namespace

// All four values are settled at arming time. Arming again before the banner is shown replaces the
// earlier one, even if the new roll is lost.
void QNADManager::willShowHBanner(const std::string& placement, const std::string& token) {
    // The roll is drawn also for a placement that is switched off, so that the switch leaves later draws as they are.
    const bool rollWon = wins(number("rate_HBanner_", placement, 1));
    armedBanner() = {.pending = isOn("isOn_HBanner_", placement) && rollWon,
                     .token = token,
                     .showTime = number("time_HBannerShow_", placement, kBannerShowSeconds),
                     .buttonDelay = number("time_HBannerButtonDelay_", placement, kBannerButtonDelay)};
}

// Makes a roll of its own and neither reads nor changes the armed banner, so its answer can differ
// from what willShowHBanner settled and from one call to the next.
bool QNADManager::getWillShowHBanner(const std::string& placement) {
    return isOn("isOn_HBanner_", placement) && wins(number("rate_HBanner_", placement, 1));
}

// Must be read between arming and showBanner; after that it is back at 0.6 seconds. Reading it
// doesn't use the banner up.
float QNADManager::getHBannerButtonDelay() {
    return armedBanner().buttonDelay;
}

void QNADManager::showBanner(bool show, bool position, const std::string& placement) {
    // Taking and resetting in one step keeps an armed banner from serving twice. A call that hides
    // uses it up as well.
    const TransitionBanner banner = std::exchange(armedBanner(), {});
    // A lost roll drops the token but keeps the show time: armed with 5 seconds and not pending,
    // Java gets 5, false and an empty token, and the analytics get the placement instead.
    QNAD::showBanner(banner.showTime, show, position, banner.pending, placement, banner.pending ? banner.token : "");
    if (show) {
        QNAnalytics::onShowBanner(banner.pending ? banner.token : placement, banner.pending);
    } else {
        QNAnalytics::onHideBanner();
    }
}

float QNADManager::getBannerBtnScale(const std::string& placement) {
    return number("scale_BannerBtn_", placement, 0);
}

float QNADManager::getADHeight(const std::string& placement) {
    return number("hInterval_BannerBtn_", placement, 0);
}

float QNADManager::getADWidth(const std::string& placement) {
    return number("vInterval_BannerBtn_", placement, 0);
}

void QNADManager::showMCAdStickee(bool show, const std::string& placement, int parameter) {
    if (show && isOn("isOn_Stikeez_", placement)) {
        listener.showMCAdStickeeListener(number("time_StikeezShow_", placement, 0), parameter);
    } else {
        // A request to show at a placement that is switched off also ends here, as a hide sent
        // without delay.
        QNAD::showMCAdStickee(false, 0);
    }
}

// The alert runs at once, before any ad is picked, so it can appear even if no interstitial
// follows. With both rates at the default of 1, Chartboost is taken if ready and the own
// interstitial otherwise.
void QNADManager::loadCB(const std::string& placement, float defaultDelay, const std::function<void()>& alert,
                         const Tokens& tokens) {
    if (!isOn("isShow_CB_", placement)) return;
    if (alert && isOn("isOn_CBAlert_", placement)) alert();
    const float delay = number("time_CBShow_", placement, defaultDelay);
    // With a first rate of 0.7 and a second of 0.5, AdMob is picked in 30 percent of calls, and
    // Chartboost and the own ad in 35 percent each. When AdMob is picked but not ready, nothing
    // shows.
    if (!wins(number("rate_CBVSADInterstitial_", placement, 1))) {
        if (QNAD::hasADMobInterstitialOnly()) listener.showADMobInterstitialOnlyListener(delay, tokenAt(tokens, 0));
    } else if (wins(number("rate_CBVSfull_", placement, 1)) && QNAD::hasChartboostOnly()) {
        listener.showChartboostOnlyListener(delay, tokenAt(tokens, 1));
    } else {
        showOwnInterstitialAfter(delay);
    }
}

void QNADManager::showIntersititalOnly(const std::string& placement) {
    QNAD::showInterstritialOnly("", placement);
}

void QNADManager::showIntersitital(const Tokens& tokens) {
    QNAD::showInterstritial("", tokenAt(tokens, 0));
}

bool QNADManager::hasNativeAd(const std::string& placement) {
    // Unlike the placement switches, the general one is off by default. Java is asked last, only
    // when both allow the ad.
    return remote().getGameFunctionSettingBool("isShow_NativeAD", false) && isOn("isShow_NativeAD_", placement) &&
           QNAD::hasNativeAD();
}

void QNADManager::showNativeAD(float x, float y, float width, float height, const std::string&,
                               const std::string& token) {
    const float pixels = director().frameSize().width / windowSize().width;
    // Design units count up from the bottom, the Java side down from the top. In a 480 by 800
    // window on a 960 by 1600 frame, y 100 and height 200 give a top of 500, which is 1000 pixels.
    const float top = windowSize().height - (y + height);
    QNAD::showNativeAD(drawNativeAdTheme(), x * pixels, top * pixels, width * pixels, height * pixels, token);
    QNAnalytics::onAdShow(token);
}

void QNADManager::hideNativeAD() {
    QNAD::hideNativeAD();
}

void QNADManager::setWillPausingAllAdsOnNativeShow() {
    QNAD::setWillPausingAllAdsOnNativeShow();
}

void QNADManager::setInnerNativeADTokens(const Tokens& tokens) {
    QNAD::setInnerNativeTokens(tokenAt(tokens, 0), tokenAt(tokens, 1));
}

void QNADManager::showVideoOnly(const std::string& placement) {
    QNSpread::showVideoOnly(placement);
}

void QNADManager::showCBVideo(const Tokens& tokens) {
    QNSpread::showCBVideo(tokenAt(tokens, 0), tokenAt(tokens, 1));
}

bool QNADManager::getIsVideoBtnShow(const std::string& placement) {
    return isOn("isShow_VideoBtn_", placement);
}

float QNADManager::getVideoBtnShowTime(const std::string& placement) {
    return number("time_VideoBtnShow_", placement, 3);
}

bool QNADManager::hasBonusAd() {
    return QNSpread::isCBVideoReady();
}

int QNADManager::getBonusAdType(const std::string& placement) {
    // The key has no Screen at its end, so the number helper can't build it. At the default rate
    // of 1 the answer is 0.
    return wins(remote().getGameFunctionSettingFloat("rate_VideoVsADInterstitial_" + placement, 1)) ? 0 : 1;
}

bool QNADManager::getBShowTapjoy() {
    // The rate belongs to the interstitial, so the offer wall gets the rest: 0.8 gives it one call
    // in five, and the default of 1 none.
    return !wins(remote().getGameFunctionSettingFloat("rate_ADInterstitialVSTapjoyOfferWall", 1));
}

void QNADManager::showTapjoy() {
    if (QNSpread::isTapjoyOfferWallHasReward()) {
        QNSpread::showTapjoyOfferWall();
    } else {
        platform::showMessageBox("Sorry! No free offers at this time, check back later!", "Loading...");
    }
}

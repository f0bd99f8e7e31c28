/*
 * Forwards promotional, logging, reminder and device calls to the Java side, and holds no state
 * between them. Most methods are a single bridge call; the rest add a condition or a record around
 * it. The friend-games queries first ask AppConfig whether that feature is on, the Chartboost
 * loaders also log an analytics event, and the shortcut request leaves a mark in the stored
 * settings. Readiness queries and show calls are separate, so a caller asks first and shows
 * afterwards.
 */
#include "Platform/Facades/QNSpread.h"

#include "Engine/Storage/KeyValueStore.h"
#include "Platform/Analytics/QNAnalytics.h"
#include "Platform/Bridge/JavaBridge.h"
#include "Sdk/Config/AppConfig.h"

bool QNSpread::isCBVideoReady() {
    return isRewardedVideoReadyJNI();
}

void QNSpread::showCBVideo(const std::string& firstToken, const std::string& secondToken) {
    showRewardedVideoJNI(firstToken, secondToken);
}

bool QNSpread::isVideoOnlyReady() {
    return isVideoOnlyReadyJNI();
}

void QNSpread::showVideoOnly(const std::string& placement) {
    showVideoOnlyJNI(placement);
}

bool QNSpread::isTapjoyOfferWallHasReward() {
    return isTapjoyOfferWallHasRewardJNI();
}

void QNSpread::showTapjoyOfferWall() {
    showTapjoyOfferWallJNI();
}

bool QNSpread::isCBHasInterstitial() {
    return isCBHasInterstitialJNI();
}

// The event is logged before the request, so it counts attempts and not advertisements that
// appeared. The placement goes into the event only; Java is not told of it.
void QNSpread::loadChartBoost(const std::string& placement) {
    QNAnalytics::onEvent("AD_WillShowChartboost", {{"ShowTime", placement}});
    loadChartBoostJNI();
}

// The location serves twice: Java receives it as it is, and the event name is built from it, so
// that "Home" logs "cb_Home". A renamed location therefore also starts a new event.
void QNSpread::loadChartBoostWithLocation(const std::string& location, const std::string& placement) {
    loadChartBoostWithLocationJNI(location);
    QNAnalytics::onEvent("cb_" + location, {{"ShowTime", placement}});
}

void QNSpread::showMoreApp() {
    showMoreAppJNI();
}

bool QNSpread::isCBHasMoreGames() {
    return isCBHasMoreGamesJNI();
}

void QNSpread::showCBMoreGames() {
    showCBMoreGamesJNI();
}

// While the switch is off the `&&` stops early and Java is not asked at all.
bool QNSpread::isFriendGamesHasAd() {
    return AppConfig::getInstance()->getIsFriendGame() && isFriendGamesHasAdJNI();
}

int QNSpread::getCurrentFriendGamesType() {
    return AppConfig::getInstance()->getIsFriendGame() ? getCurrentFriendGamesTypeJNI() : -1;
}

void QNSpread::openFriendGamesAdType(int type) {
    openFriendGamesAdTypeJNI(type);
}

bool QNSpread::isAppInstalled(const std::string& bundleId) {
    return isAppInstalledJNI(bundleId.c_str());
}

void QNSpread::startGAIScreenForApp(const std::string& screen) {
    startGAIScreenForAppJNI(screen.c_str());
}

void QNSpread::flurryLogEventForApp(const std::string& event, bool timed) {
    flurryLogEventForAppJNI(event.c_str(), timed);
}

void QNSpread::flurryLogEventForCommon(const std::string& event) {
    flurryLogEventForCommonJNI(event.c_str());
}

void QNSpread::flurryEndTimedEventForApp(const std::string& event) {
    flurryEndTimedEventForAppJNI(event.c_str());
}

void QNSpread::setIsPlayingMiniGame(bool playing) {
    setIsPlayingMiniGameJNI(playing);
}

void QNSpread::openzenqoUrl() {
    openzenqoUrlJNI();
}

void QNSpread::showPrivacyPolicy() {
    showPrivacyPolicyJNI();
}

void QNSpread::gotoRateApp() {
    gotoRateAppJNI();
}

void QNSpread::sendRatingEmail() {
    sendRatingEmailJNI();
}

bool QNSpread::didAddToScreen() {
    return didAddToScreenJNI();
}

void QNSpread::addToScreen() {
    // The mark is stored and flushed before Java is called, so it survives even if the app is
    // stopped while the shortcut is being added. It records that the request was made, not that it
    // succeeded.
    engine::settings().setString("PROJ_INIT_ON_START_NUM_ADD", "1");
    engine::settings().flush();
    addToScreenJNI();
}

void QNSpread::setNotification(const std::string& title, long delay, const std::string& text, int id) {
    setNotificationJNI(title.c_str(), delay, text.c_str(), id);
}

// The id alone picks the reminder, so it must be the one given to `setNotification`.
void QNSpread::cancalNotification(const std::string&, int id) {
    cancelNotificationJNI(id);
}

bool QNSpread::isSupportChargingBoost() {
    return isSupportChargingBoostJNI();
}

bool QNSpread::isChargingBoostOpen() {
    return isChargingBoostOpenJNI();
}

void QNSpread::openChargingBoostDirectly() {
    openChargingBoostDirectlyJNI();
}

// Does nothing on a device without support, whereas `openChargingBoostDirectly` goes to Java
// without asking.
void QNSpread::showChargingBoostAlert() {
    if (isSupportChargingBoost()) showChargingBoostAlertJNI();
}

std::string QNSpread::getTalkingDataDeviceID() {
    return getTalkingDataDeviceIDJNI();
}

std::string QNSpread::getAppVersion() {
    return getAppVersionJNI();
}

std::string QNSpread::getAppName() {
    return getAppNameJNI();
}

std::string QNSpread::getAppPackage() {
    return getAppPackageJNI();
}

int QNSpread::getZonePassTime() {
    return getZonePassTimeJNI();
}

void QNSpread::getSafeAreaInsets(float& top, float& left, float& bottom, float& right) {
    // All four results are overwritten with zero, whatever the caller had put in them.
    top = left = bottom = right = 0;
}

package com.lumora.kelbra.template;

import com.lumora.kelbra.desktop.Album;
import com.lumora.kelbra.desktop.App;
import com.lumora.kelbra.desktop.Calls;
import com.lumora.kelbra.desktop.Device;
import com.lumora.kelbra.desktop.Dialogs;
import com.lumora.kelbra.desktop.Promotions;
import com.lumora.kelbra.desktop.RewardedVideo;
import com.vantor.kelbragameshow.KelbraGameShow;
import com.vantor.kelbragameshow.Sdk;

/**
 * What the game asks of the app, and the results that the app reports back. The natives may be called on any thread.
 */
public final class QNJni {
    private QNJni() {}

    /** Kind 1: watched to the end; kind 2: skipped. */
    public static native void videoDismiss(int kind);
    public static native void receivedRewardFromBee7(int amount);
    public static native void didCloseRewardFromBee7(int amount);
    public static native void nativeAddTapjoyCurrency(int amount);
    public static native void nativePhotoIsPickedWithData(String data);
    public static native void nativeDidReceiveFacebookRequestData(String data);
    public static native void nativeDidReceiveRemoteNotification(String content, String key);
    public static native void nativeDidRegisterForRemoteNotificationsWithDeviceToken(String token);
    public static native void nativeFbShareScoreDidFinish();
    public static native void nativeFbShareScoreDidFailed();
    public static native void nativeFbSharePictureDidFinish();
    public static native void nativeFbSharePictureDidFailed();
    public static native void nativeFbShareAppLinkDidFinish();
    public static native void nativeFbShareAppLinkDidFailed();
    public static native void nativeFbGetFriendsDidFailed(String message);
    public static native void nativeFbLoginDidFailed(String message);
    public static native void nativeFbSendRequstDidFinish(String message);
    public static native void nativeFbSendRequstDidFailed(String message);
    public static native void nativeFbLoginDidFinish(
        String first, String second, String third, String fourth, String fifth, long number);
    public static native void nativeFbGetFriendsDidFinish(Friend[] friends);

    /** One entry of a friend list; the library reads these fields by name. */
    public record Friend(boolean bInstalled, String uid, String devices) {}

    // Banners, interstitials, sticker and native ads

    public static void loadAD() {
        Calls.unavailable("loadAD");
    }
    public static void removeAD() {
        Calls.unavailable("removeAD");
    }
    public static void showAD(boolean show, boolean position, int number) {
        Calls.unavailable("showAD", show, position, number);
    }
    public static void setADPosition(boolean position) {
        Calls.unavailable("setADPosition", position);
    }
    public static float getAdHeight() {
        return Calls.answer(0f, "getAdHeight");
    }
    public static void showBanner(
        float time, boolean show, boolean position, int pending, String placement, String token) {
        Calls.unavailable("showBanner", time, show, position, pending, placement, token);
    }
    public static void cacheInterstritial() {
        Calls.unavailable("cacheInterstritial");
    }
    public static void showInterstritial(String placement) {
        Calls.unavailable("showInterstritial", placement);
    }
    public static void showInterstritialOnly(String placement) {
        Calls.unavailable("showInterstritialOnly", placement);
    }
    public static void willShowInterstitlal() {
        if (Calls.accept("willShowInterstitlal"))
            KelbraGameShow.willShowInterstitlal();
    }
    public static boolean isCBHasInterstitial() {
        return Calls.answer(false, "isCBHasInterstitial");
    }
    public static boolean hasChartboostOnly() {
        return Calls.answer(false, "hasChartboostOnly");
    }
    public static void showChartboostOnly(String placement) {
        Calls.unavailable("showChartboostOnly", placement);
    }
    public static boolean hasADMobInterstitialOnly() {
        return Calls.answer(false, "hasADMobInterstitialOnly");
    }
    public static void showADMobInterstitialOnly(String placement) {
        Calls.unavailable("showADMobInterstitialOnly", placement);
    }
    public static boolean hasKelbraInterstitialOnly() {
        return Calls.answer(Promotions.hasInterstitial(), "hasKelbraInterstitialOnly");
    }
    public static void showKelbraInterstitialOnly() {
        if (Calls.accept("showKelbraInterstitialOnly"))
            Promotions.showInterstitial();
    }
    public static void loadChartBoost() {
        Calls.unavailable("loadChartBoost");
    }
    public static boolean loadChartBoostWithLocation(String location) {
        return Calls.answer(false, "loadChartBoostWithLocation", location);
    }
    public static boolean isStickeeReady() {
        return Calls.answer(Sdk.hasPromotion(), "isStickeeReady");
    }
    public static void showMCAdStickee(boolean show, int parameter) {
        if (Calls.accept("showMCAdStickee", show, parameter))
            Promotions.showSticker(show, parameter);
    }
    public static boolean hasNativeAD() {
        return Calls.answer(false, "hasNativeAD");
    }
    public static void showNativeAD(String theme, float x, float y, float width, float height, String token) {
        Calls.unavailable("showNativeAD", theme, x, y, width, height, token);
    }
    public static void hideNativeAD() {
        Calls.unavailable("hideNativeAD");
    }
    public static void pauseNativeAD() {
        Calls.unavailable("pauseNativeAD");
    }
    public static void resumeNativeAD() {
        Calls.unavailable("resumeNativeAD");
    }
    public static void setWillPausingAllAdsOnNativeShow() {
        Calls.unavailable("setWillPausingAllAdsOnNativeShow");
    }
    public static void setInnerNativeTokens(String first, String second) {
        Calls.unavailable("setInnerNativeTokens", first, second);
    }
    public static void willShowADToGetBonus() {
        Calls.unavailable("willShowADToGetBonus");
    }
    public static void showTJ() {
        Calls.unavailable("showTJ");
    }
    public static void tapjoyActionComplete() {
        Calls.unavailable("tapjoyActionComplete");
    }

    // Videos, the offer wall, more games and friend games

    public static boolean isRewardedVideoReady() {
        return Calls.answer(RewardedVideo.isReady(), "isRewardedVideoReady");
    }
    public static void showRewardedVideo(String firstToken, String secondToken) {
        if (Calls.accept("showRewardedVideo", firstToken, secondToken))
            RewardedVideo.show();
    }
    public static boolean isVideoOnlyReady() {
        return Calls.answer(RewardedVideo.isReady(), "isVideoOnlyReady");
    }
    public static void showVideoOnly(String placement) {
        if (Calls.accept("showVideoOnly", placement))
            RewardedVideo.show();
    }
    public static boolean isTapjoyOfferWallHasReward() {
        return Calls.answer(false, "isTapjoyOfferWallHasReward");
    }
    public static void showTapjoyOfferWall() {
        Calls.unavailable("showTapjoyOfferWall");
    }
    public static boolean isCBHasMoreGames() {
        return Calls.answer(KelbraGameShow.hasMore(), "isCBHasMoreGames");
    }
    public static void showCBMoreGames() {
        if (Calls.accept("showCBMoreGames"))
            KelbraGameShow.showMore("");
    }
    public static void showMoreApp() {
        if (Calls.accept("showMoreApp"))
            KelbraGameShow.showMore("");
    }
    public static boolean isFriendGamesHasAd() {
        return Calls.answer(false, "isFriendGamesHasAd");
    }
    public static int getCurrentFriendGamesType() {
        return Calls.answer(0, "getCurrentFriendGamesType");
    }
    public static void openFriendGamesAdType(int type) {
        Calls.unavailable("openFriendGamesAdType", type);
    }

    // Event logging

    public static void startGAIScreenForApp(String screen) {
        Calls.accept("startGAIScreenForApp", screen);
    }
    public static void flurryLogEventForApp(String event, boolean timed) {
        Calls.accept("flurryLogEventForApp", event, timed);
    }
    public static void flurryEndTimedEventForApp(String event) {
        Calls.accept("flurryEndTimedEventForApp", event);
    }
    public static void flurryLogEventForCommon(String event) {
        Calls.accept("flurryLogEventForCommon", event);
    }
    public static void setIsPlayingMiniGame(boolean playing) {
        Calls.accept("setIsPlayingMiniGame", playing);
    }

    // Sharing and photos

    public static boolean canShare() {
        return Calls.answer(true, "canShare");
    }
    public static void showPickPhotoWindow() {
        if (Calls.accept("showPickPhotoWindow"))
            Dialogs.showUnavailable();
    }
    public static void saveToAlbumWithFile(String path) {
        if (Calls.accept("saveToAlbumWithFile", path))
            Album.save(path);
    }
    public static void shareByEmailWithFile(String path) {
        if (Calls.accept("shareByEmailWithFile", path))
            Album.save(path);
    }
    public static void shareByTwitterWithFile(String path) {
        if (Calls.accept("shareByTwitterWithFile", path))
            Album.save(path);
    }
    public static void shareByFacebookWithFile(String path) {
        if (Calls.accept("shareByFacebookWithFile", path))
            Album.save(path);
    }
    public static void shareImage(String path) {
        if (Calls.accept("shareImage", path))
            Album.save(path);
    }

    // Social networks

    public static boolean isSessionOpenFB() {
        return Calls.answer(false, "isSessionOpenFB");
    }
    public static void logoutFB() {
        Calls.unavailable("logoutFB");
    }
    public static void loginFB() {
        if (Calls.accept("loginFB"))
            nativeFbLoginDidFailed(Calls.NOT_AVAILABLE);
    }
    public static void getFriendsFB() {
        if (Calls.accept("getFriendsFB"))
            nativeFbGetFriendsDidFailed(Calls.NOT_AVAILABLE);
    }
    public static void sendFBFeedDialog() {
        Calls.unavailable("sendFBFeedDialog");
    }
    public static void gotoCheckingIsFBLike() {
        Calls.unavailable("gotoCheckingIsFBLike");
    }
    public static void shareScoreFB(int score) {
        if (Calls.accept("shareScoreFB", score))
            nativeFbShareScoreDidFailed();
    }
    public static void sharePictureFB(String first, String second) {
        if (Calls.accept("sharePictureFB", first, second))
            nativeFbSharePictureDidFailed();
    }
    public static void shareAppLinkFB(String first, String second) {
        if (Calls.accept("shareAppLinkFB", first, second))
            nativeFbShareAppLinkDidFailed();
    }
    public static void sendRequestFB(String first, String second, String third, String fourth, String fifth) {
        if (Calls.accept("sendRequestFB", first, second, third, fourth, fifth))
            nativeFbSendRequstDidFailed(Calls.NOT_AVAILABLE);
    }
    public static void shareResultToFB(String text) {
        Calls.unavailable("shareResultToFB", text);
    }
    public static void askForHelpToFB(String text) {
        Calls.unavailable("askForHelpToFB", text);
    }
    public static void shareResultToInstagram(String text) {
        Calls.unavailable("shareResultToInstagram", text);
    }
    public static void askForHelpToInstagram(String text) {
        Calls.unavailable("askForHelpToInstagram", text);
    }
    public static void shareResultToTwitter(String text) {
        Calls.unavailable("shareResultToTwitter", text);
    }
    public static void askForHelpToTwitter(String text) {
        Calls.unavailable("askForHelpToTwitter", text);
    }

    // The device and the app

    public static String getCountryCode() {
        return Calls.answer(Device.countryCode(), "getCountryCode");
    }
    public static String getLanguageCode() {
        return Calls.answer(Device.languageCode(), "getLanguageCode");
    }
    public static String getDeviceID() {
        return Calls.answer(Device.id(), "getDeviceID");
    }
    public static String getDeviceName() {
        return Calls.answer(Device.NAME, "getDeviceName");
    }
    public static String getDeviceMac() {
        return Calls.answer("", "getDeviceMac");
    }
    public static String getAppID() {
        return Calls.answer(App.PACKAGE, "getAppID");
    }
    public static String getAppVersion() {
        return Calls.answer(App.VERSION, "getAppVersion");
    }
    public static String getAppName() {
        return Calls.answer(App.NAME, "getAppName");
    }
    public static String getAppPackage() {
        return Calls.answer(App.PACKAGE, "getAppPackage");
    }
    public static String getTalkingDataDeviceID() {
        return Calls.answer(Device.id(), "getTalkingDataDeviceID");
    }
    public static int getZonePassTime() {
        return Calls.answer(Device.zoneOffsetSeconds(), "getZonePassTime");
    }
    public static boolean isAppInstalled(String bundleId) {
        return Calls.answer(false, "isAppInstalled", bundleId);
    }
    public static void openURL(String url) {
        Calls.unavailable("openURL", url);
    }
    public static long boundsOfTexts(String text, String font, float size, float width, float height) {
        return Calls.answer(0L, "boundsOfTexts", text, font, size, width, height);
    }

    // Notifications

    public static void setBonusNotification(String first, String second, int number) {
        Calls.unavailable("setBonusNotification", first, second, number);
    }
    public static void setOpenAppNotification(String first, String second, int number) {
        Calls.unavailable("setOpenAppNotification", first, second, number);
    }
    public static void setLocalNotification(String first, String second, int number) {
        Calls.unavailable("setLocalNotification", first, second, number);
    }
    public static void cancelLocalNotification(int id) {
        Calls.unavailable("cancelLocalNotification", id);
    }
    public static void setNotificationNew(String title, String text, int delay, int id) {
        Calls.unavailable("setNotificationNew", title, text, delay, id);
    }
    public static void cancelAllNotificationNew(int id) {
        Calls.unavailable("cancelAllNotificationNew", id);
    }

    // Shell services

    public static void showExitConfirmDlg() {
        if (Calls.accept("showExitConfirmDlg"))
            Dialogs.confirmExit();
    }
    public static void showLoadingIndicator() {
        Calls.unavailable("showLoadingIndicator");
    }
    public static void hideLoadingIndicator() {
        Calls.unavailable("hideLoadingIndicator");
    }
    public static void gotoRateApp() {
        if (Calls.accept("gotoRateApp"))
            Dialogs.showUnavailable();
    }
    public static void sendRatingEmail() {
        if (Calls.accept("sendRatingEmail"))
            Dialogs.showUnavailable();
    }
    public static void showPrivacyPolicy() {
        if (Calls.accept("showPrivacyPolicy"))
            Dialogs.showPrivacy();
    }
    public static void openzenqoUrl() {
        if (Calls.accept("openzenqoUrl"))
            Dialogs.showUnavailable();
    }
    public static boolean didAddToScreen() {
        return Calls.answer(false, "didAddToScreen");
    }
    public static void addToScreen() {
        if (Calls.accept("addToScreen"))
            Dialogs.showUnavailable();
    }
    public static boolean isSupportChargingBoost() {
        return Calls.answer(false, "isSupportChargingBoost");
    }
    public static boolean isChargingBoostOpen() {
        return Calls.answer(false, "isChargingBoostOpen");
    }
    public static void showChargingBoostAlert() {
        Calls.unavailable("showChargingBoostAlert");
    }
    public static void openChargingBoostDirectly() {
        Calls.unavailable("openChargingBoostDirectly");
    }
}

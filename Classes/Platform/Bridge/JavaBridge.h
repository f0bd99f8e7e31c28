// Everything that the game asks of the Java side. Scenes go through the facades, not through these.
#pragma once

#include "Platform/Bridge/JavaMethod.h"

// Banners, interstitials, sticker and native ads
inline constexpr JavaMethod<void()> loadADJNI{"loadAD"};
inline constexpr JavaMethod<void()> removeADJNI{"removeAD"};
// The unnamed int still counts: the Java method is looked up by name and signature, here (ZZI)V,
// so a parameter added or retyped on one side only makes the lookup fail.
inline constexpr JavaMethod<void(bool show, bool position, int)> showADJNI{"showAD"};
inline constexpr JavaMethod<void(bool position)> setADPositionJNI{"setADPosition"};
// A result of 0 can also mean that there is no Java side to ask.
inline constexpr JavaMethod<float()> getAdHeightJNI{"getAdHeight"};
// The types and their order form the signature (FZZILjava/lang/String;Ljava/lang/String;)V.
// Placement and token have the same type, so the compiler cannot notice if a caller swaps them.
// The same goes for show and position.
inline constexpr JavaMethod<void(float time, bool show, bool position, int pending, JavaText placement, JavaText token)>
    showBannerJNI{"showBanner"};
// The quoted text is the key of the lookup, odd spelling included. Changing it here without
// changing the Java method would turn the call into one that does nothing.
inline constexpr JavaMethod<void()> cacheInterstritialJNI{"cacheInterstritial"};
inline constexpr JavaMethod<void(JavaText placement)> showInterstritialJNI{"showInterstritial"};
inline constexpr JavaMethod<void(JavaText placement)> showInterstritialOnlyJNI{"showInterstritialOnly"};
inline constexpr JavaMethod<void()> willShowInterstitlalJNI{"willShowInterstitlal"};
// False is also the answer without a Java side, so a caller that asks first simply finds nothing
// to show.
inline constexpr JavaMethod<bool()> isCBHasInterstitialJNI{"isCBHasInterstitial"};
inline constexpr JavaMethod<bool()> hasChartboostOnlyJNI{"hasChartboostOnly"};
inline constexpr JavaMethod<void(JavaText placement)> showChartboostOnlyJNI{"showChartboostOnly"};
inline constexpr JavaMethod<bool()> hasADMobInterstitialOnlyJNI{"hasADMobInterstitialOnly"};
inline constexpr JavaMethod<void(JavaText placement)> showADMobInterstitialOnlyJNI{"showADMobInterstitialOnly"};
inline constexpr JavaMethod<bool()> hasKelbraInterstitialOnlyJNI{"hasKelbraInterstitialOnly"};
inline constexpr JavaMethod<void()> showKelbraInterstitialOnlyJNI{"showKelbraInterstitialOnly"};
inline constexpr JavaMethod<void()> loadChartBoostJNI{"loadChartBoost"};
// Unlike loadChartBoost, this one takes a location and reports back. False also covers a Java
// method that was not found.
inline constexpr JavaMethod<bool(JavaText location)> loadChartBoostWithLocationJNI{"loadChartBoostWithLocation"};
inline constexpr JavaMethod<bool()> isStickeeReadyJNI{"isStickeeReady"};
inline constexpr JavaMethod<void(bool show, int parameter)> showMCAdStickeeJNI{"showMCAdStickee"};
inline constexpr JavaMethod<bool()> hasNativeADJNI{"hasNativeAD"};
// The four floats share one type and are told apart by order alone: x, y, width, height.
inline constexpr JavaMethod<void(JavaText theme, float x, float y, float width, float height, JavaText token)>
    showNativeADJNI{"showNativeAD"};
inline constexpr JavaMethod<void()> hideNativeADJNI{"hideNativeAD"};
inline constexpr JavaMethod<void()> pauseNativeADJNI{"pauseNativeAD"};
inline constexpr JavaMethod<void()> resumeNativeADJNI{"resumeNativeAD"};
inline constexpr JavaMethod<void()> setWillPausingAllAdsOnNativeShowJNI{"setWillPausingAllAdsOnNativeShow"};
// Both tokens are plain texts, so their order is what distinguishes them.
inline constexpr JavaMethod<void(JavaText first, JavaText second)> setInnerNativeTokensJNI{"setInnerNativeTokens"};
inline constexpr JavaMethod<void()> willShowADToGetBonusJNI{"willShowADToGetBonus"};
inline constexpr JavaMethod<void()> showTJJNI{"showTJ"};
inline constexpr JavaMethod<void()> tapjoyActionCompleteJNI{"tapjoyActionComplete"};

// Videos, the offer wall, more games and friend games
inline constexpr JavaMethod<bool()> isRewardedVideoReadyJNI{"isRewardedVideoReady"};
// A null token reaches Java as an empty text, so a caller may leave one out without the Java side
// meeting null.
inline constexpr JavaMethod<void(JavaText firstToken, JavaText secondToken)> showRewardedVideoJNI{"showRewardedVideo"};
inline constexpr JavaMethod<bool()> isVideoOnlyReadyJNI{"isVideoOnlyReady"};
inline constexpr JavaMethod<void(JavaText placement)> showVideoOnlyJNI{"showVideoOnly"};
inline constexpr JavaMethod<bool()> isTapjoyOfferWallHasRewardJNI{"isTapjoyOfferWallHasReward"};
inline constexpr JavaMethod<void()> showTapjoyOfferWallJNI{"showTapjoyOfferWall"};
inline constexpr JavaMethod<bool()> isCBHasMoreGamesJNI{"isCBHasMoreGames"};
inline constexpr JavaMethod<void()> showCBMoreGamesJNI{"showCBMoreGames"};
inline constexpr JavaMethod<void()> showMoreAppJNI{"showMoreApp"};
inline constexpr JavaMethod<bool()> isFriendGamesHasAdJNI{"isFriendGamesHasAd"};
inline constexpr JavaMethod<int()> getCurrentFriendGamesTypeJNI{"getCurrentFriendGamesType"};
inline constexpr JavaMethod<void(int type)> openFriendGamesAdTypeJNI{"openFriendGamesAdType"};

// Event logging
inline constexpr JavaMethod<void(const char* screen)> startGAIScreenForAppJNI{"startGAIScreenForApp"};
// The names in this group are plain C strings, not JavaText, so a null name arrives in Java as
// null.
inline constexpr JavaMethod<void(const char* event, bool timed)> flurryLogEventForAppJNI{"flurryLogEventForApp"};
// Carries nothing but the name, so it must be the same text that started the timed event.
inline constexpr JavaMethod<void(const char* event)> flurryEndTimedEventForAppJNI{"flurryEndTimedEventForApp"};
inline constexpr JavaMethod<void(const char* event)> flurryLogEventForCommonJNI{"flurryLogEventForCommon"};
inline constexpr JavaMethod<void(bool playing)> setIsPlayingMiniGameJNI{"setIsPlayingMiniGame"};

// Sharing and photos
inline constexpr JavaMethod<bool()> canShareJNI{"canShare"};
inline constexpr JavaMethod<void()> showPickPhotoWindowJNI{"showPickPhotoWindow"};
inline constexpr JavaMethod<void(const char* path)> saveToAlbumWithFileJNI{"saveToAlbumWithFile"};
inline constexpr JavaMethod<void(const char* path)> shareByEmailWithFileJNI{"shareByEmailWithFile"};
// The C++ name says "To", the Java name "By". Only the quoted one is looked up, so the two need
// not agree, here or in the next line.
inline constexpr JavaMethod<void(const char* path)> shareToTwitterWithFileJNI{"shareByTwitterWithFile"};
inline constexpr JavaMethod<void(const char* path)> shareToFaceBookWithFileJNI{"shareByFacebookWithFile"};
inline constexpr JavaMethod<void(const char* path)> shareImageJNI{"shareImage"};

// Social networks
inline constexpr JavaMethod<bool()> isSessionOpenFBJNI{"isSessionOpenFB"};
inline constexpr JavaMethod<void()> logoutFBJNI{"logoutFB"};
inline constexpr JavaMethod<void()> loginFBJNI{"loginFB"};
inline constexpr JavaMethod<void()> getFriendsFBJNI{"getFriendsFB"};
inline constexpr JavaMethod<void()> sendFBFeedDialogJNI{"sendFBFeedDialog"};
inline constexpr JavaMethod<void()> gotoCheckingIsFBLikeJNI{"gotoCheckingIsFBLike"};
inline constexpr JavaMethod<void(int score)> shareScoreFBJNI{"shareScoreFB"};
// QNFacebook::sharePicture passes the picture's path first, then the text.
inline constexpr JavaMethod<void(JavaText, JavaText)> sharePictureFBJNI{"sharePictureFB"};
// The link comes first, then the text, as QNFacebook::shareAppLink passes them.
inline constexpr JavaMethod<void(JavaText, JavaText)> shareAppLinkFBJNI{"shareAppLinkFB"};
// Five texts of one type, handed on by QNFacebook::sendRequest in its own order. A change of order
// on the Java side would compile here and go unnoticed.
inline constexpr JavaMethod<void(JavaText, JavaText, JavaText, JavaText, JavaText)> sendRequestFBJNI{"sendRequestFB"};
// In this group the JNI mark stands in front of the C++ name. It is no part of the Java name.
inline constexpr JavaMethod<void(const char* text)> JNIshareResultToFB{"shareResultToFB"};
inline constexpr JavaMethod<void(const char* text)> JNIaskForHelpToFB{"askForHelpToFB"};
inline constexpr JavaMethod<void(const char* text)> JNIshareResultToInstagram{"shareResultToInstagram"};
inline constexpr JavaMethod<void(const char* text)> JNIaskForHelpToInstagram{"askForHelpToInstagram"};
inline constexpr JavaMethod<void(const char* text)> JNIshareResultToTwitter{"shareResultToTwitter"};
inline constexpr JavaMethod<void(const char* text)> JNIaskForHelpToTwitter{"askForHelpToTwitter"};

// The device and the app
inline constexpr JavaMethod<std::string()> currentCountryCodeJNI{"getCountryCode"};
// The Java method has no "current" in its name. An empty text means that no code could be had.
inline constexpr JavaMethod<std::string()> currentLanguageCodeJNI{"getLanguageCode"};
inline constexpr JavaMethod<std::string()> getDeviceIDJNI{"getDeviceID"};
inline constexpr JavaMethod<std::string()> getDeviceNameJNI{"getDeviceName"};
inline constexpr JavaMethod<std::string()> getDeviceMacJNI{"getDeviceMac"};
inline constexpr JavaMethod<std::string()> getAppIDJNI{"getAppID"};
inline constexpr JavaMethod<std::string()> getAppVersionJNI{"getAppVersion"};
inline constexpr JavaMethod<std::string()> getAppNameJNI{"getAppName"};
inline constexpr JavaMethod<std::string()> getAppPackageJNI{"getAppPackage"};
inline constexpr JavaMethod<std::string()> getTalkingDataDeviceIDJNI{"getTalkingDataDeviceID"};
inline constexpr JavaMethod<int()> getZonePassTimeJNI{"getZonePassTime"};
// Without a Java side each app counts as not installed.
inline constexpr JavaMethod<bool(const char* bundleId)> isAppInstalledJNI{"isAppInstalled"};
inline constexpr JavaMethod<void(const char* url)> openURLJNI{"openURL"};
// The fixed 64-bit result matches a Java long on both 32-bit and 64-bit devices, which a C++ long
// would not.
inline constexpr JavaMethod<std::int64_t(const char* text, const char* font, float size, float width, float height)>
    boundsOfTextsJNI{"boundsOfTexts"};

// Notifications
inline constexpr JavaMethod<void(const char*, const char*, int)> setBonusNotificationJNI{"setBonusNotification"};
// The parameters have no names here. Their types still have to match the Java method: two texts,
// then an int.
inline constexpr JavaMethod<void(const char*, const char*, int)> setOpenAppNotificationJNI{"setOpenAppNotification"};
inline constexpr JavaMethod<void(const char*, const char*, int)> setLocalNotificationJNI{"setLocalNotification"};
inline constexpr JavaMethod<void(int id)> cancelLocalNotificationJNI{"cancelLocalNotification"};
// Delay and id are both ints and stand side by side, so a swap would compile. setNotificationJNI
// takes them in another order.
inline constexpr JavaMethod<void(const char* title, const char* text, int delay, int id)> setNotificationNewJNI{
    "setNotificationNew"};
// The Java name speaks of all, yet an id is passed, and the Java method must accept that int to be
// found.
inline constexpr JavaMethod<void(int id)> cancelNotificationJNI{"cancelAllNotificationNew"};

// Shell services
inline constexpr JavaMethod<void()> showExitConfirmDlgJNI{"showExitConfirmDlg"};
inline constexpr JavaMethod<void()> showLoadingIndicatorJNI{"showLoadingIndicator"};
inline constexpr JavaMethod<void()> hideLoadingIndicatorJNI{"hideLoadingIndicator"};
inline constexpr JavaMethod<void()> gotoRateAppJNI{"gotoRateApp"};
inline constexpr JavaMethod<void()> sendRatingEmailJNI{"sendRatingEmail"};
inline constexpr JavaMethod<void()> showPrivacyPolicyJNI{"showPrivacyPolicy"};
inline constexpr JavaMethod<void()> openzenqoUrlJNI{"openzenqoUrl"};
inline constexpr JavaMethod<bool()> didAddToScreenJNI{"didAddToScreen"};
inline constexpr JavaMethod<void()> addToScreenJNI{"addToScreen"};
inline constexpr JavaMethod<bool()> isSupportChargingBoostJNI{"isSupportChargingBoost"};
// Asked apart from isSupportChargingBoost. A false here alone does not tell whether the feature is
// supported.
inline constexpr JavaMethod<bool()> isChargingBoostOpenJNI{"isChargingBoostOpen"};
inline constexpr JavaMethod<void()> showChargingBoostAlertJNI{"showChargingBoostAlert"};
inline constexpr JavaMethod<void()> openChargingBoostDirectlyJNI{"openChargingBoostDirectly"};

// Takes the text after the delay and puts it before: ("A", 60, "B", 7) becomes ("A", "B", 60, 7).
// The delay must fit an int, as that is what Java takes, while a long has 64 bits on 64-bit
// Android.
inline void setNotificationJNI(const char* title, long delay, const char* text, int id) {
    setNotificationNewJNI(title, text, static_cast<int>(delay), id);
}

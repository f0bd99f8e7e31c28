// Videos, more games, event logging, reminders, the home-screen shortcut and the other promotional services of the
// Java side. The operations with empty bodies are hooks that this platform does not use.
#pragma once

#include <string>

// Static calls only, so no instance is needed and nothing has to be set up or released here.
// Queries that start with `is` only report; the matching show or open calls do not repeat the
// check, apart from `showChargingBoostAlert`.
class QNSpread {
public:
    static bool isCBVideoReady();
    // Both tokens are handed to Java unchanged and in this order.
    static void showCBVideo(const std::string& firstToken, const std::string& secondToken);
    static bool isVideoOnlyReady();
    static void showVideoOnly(const std::string& placement);
    static bool isTapjoyOfferWallHasReward();
    static void showTapjoyOfferWall();
    // A constant answer that asks nothing of Java, in keeping with the two empty request methods
    // below.
    static bool shouldShowReward() { return false; }
    static void loadRewardRequest() {}
    static void cancleRewardRequest() {}

    static bool isCBHasInterstitial();
    static void loadChartBoost(const std::string& placement);
    // The location selects what Java loads; the placement is only logged, as the event's
    // "ShowTime".
    static void loadChartBoostWithLocation(const std::string& location, const std::string& placement);

    static void showMoreApp();
    static bool isCBHasMoreGames();
    static void showCBMoreGames();
    static bool isFriendGamesHasAd();
    /// -1 while the remote switch for friend games is off.
    static int getCurrentFriendGamesType();
    static void openFriendGamesAdType(int type);
    static bool isAppInstalled(const std::string& bundleId);

    static void startGAIScreenForApp(const std::string& screen);
    static void flurryLogEventForApp(const std::string& event, bool timed);
    // Chosen by its three strings: such a call compiles but logs nothing, unlike the overload with
    // one string.
    static void flurryLogEventForApp(const std::string&, const std::string&, const std::string&, bool) {}
    static void flurryLogEventForCommon(const std::string& event);
    // The name must equal the one that `flurryLogEventForApp` was given with `timed` true, since
    // Flurry matches the two by name.
    static void flurryEndTimedEventForApp(const std::string& event);
    static void setIsPlayingMiniGame(bool playing);
    static void saveStartGameFlurryEvent() {}
    static void saveDrawEvent() {}

    static void openzenqoUrl();
    static void showPrivacyPolicy();
    static void gotoRateApp();
    static void sendRatingEmail();
    static void showVantorWebGame() {}
    static void openUrl(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&) {}

    static bool didAddToScreen();
    static void addToScreen();

    /// The delay is in seconds.
    static void setNotification(const std::string& title, long delay, const std::string& text, int id);
    // The text has no effect; see the id passed to `setNotification`.
    static void cancalNotification(const std::string& text, int id);

    static bool isSupportChargingBoost();
    static bool isChargingBoostOpen();
    static void openChargingBoostDirectly();
    static void showChargingBoostAlert();

    static std::string getTalkingDataDeviceID();
    static std::string getAppVersion();
    static std::string getAppName();
    static std::string getAppPackage();
    static int getZonePassTime();
    static void getSafeAreaInsets(float& top, float& left, float& bottom, float& right);
    // Agrees with the zeros from `getSafeAreaInsets`; a change to one must be made in all three.
    static float getSafeAreaTop() { return 0; }
    static float getSafeAreaBottom() { return 0; }
};

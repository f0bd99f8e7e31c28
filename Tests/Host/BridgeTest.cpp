/*
 * Checks the bridge between the C++ game and Java from both ends. Calls towards Java are made
 * through the game's own services or the JavaMethod objects, then read back with takeJavaCalls()
 * as text of the form name[arguments]. Calls the other way are set off by asking the Java class
 * kProbe to make them, and their effects are looked for after step() has let the game run. Answers
 * that Java should give are set with answer() before the call that needs them.
 */
#include "AppShell/AppShell.h"
#include "Platform/Bridge/JavaBridge.h"
#include "Platform/Facades/QNApplication.h"
#include "Platform/Facades/QNFacebook.h"
#include "Progress/GameDiamondService.h"
#include "Progress/GameRewardService.h"
#include "Tests/Host/JvmTest.h"

using namespace engine;
using namespace driver;
using namespace testing;

namespace {

using Bridge = JvmTest;
using Reward = GameRewardService::RewardType;

// Gives zero for numbers and bool, and a null C string for the rest, so a parameter type that is
// not arithmetic must be convertible from const char*.
template <class T>
T blank() {
    if constexpr (std::is_arithmetic_v<T>) {
        return 0;
    } else {
        return static_cast<const char*>(nullptr);
    }
}

/// Calls the method with zeros and nulls, and gives the name that arrived in Java.
template <class Result, class... Arguments>
std::string arrivalOf(const JavaMethod<Result(Arguments...)>& method) {
    // Only a method without a C++ result has an answer set, and it has to be in place before the
    // call below.
    if constexpr (std::is_void_v<Result>) JvmTest::answer(method.name, true);
    method(blank<Arguments>()...);
    const auto calls = JvmTest::takeJavaCalls();
    // A recorded "showBanner[2.0, true]" is cut to "showBanner". When nothing was recorded, the
    // marked name matches no Java method, so the failed comparison shows which call went missing.
    return calls.empty() ? "(lost) " + std::string(method.name) : calls[0].substr(0, calls[0].find('['));
}

// The braces matter: a braced list is evaluated from left to right, so each method's record is
// taken before the next method is called. Function arguments would give no such order.
std::vector<std::string> arrivalsOf(const auto&... methods) {
    return {arrivalOf(methods)...};
}

TEST_F(Bridge, EveryMethodResolvesWithItsSignature) {
    const auto arrived = arrivalsOf(
        loadADJNI, removeADJNI, showADJNI, setADPositionJNI, getAdHeightJNI, showBannerJNI, cacheInterstritialJNI,
        showInterstritialJNI, showInterstritialOnlyJNI, willShowInterstitlalJNI, isCBHasInterstitialJNI,
        hasChartboostOnlyJNI, showChartboostOnlyJNI, hasADMobInterstitialOnlyJNI, showADMobInterstitialOnlyJNI,
        hasKelbraInterstitialOnlyJNI, showKelbraInterstitialOnlyJNI, loadChartBoostJNI, loadChartBoostWithLocationJNI,
        isStickeeReadyJNI, showMCAdStickeeJNI, hasNativeADJNI, showNativeADJNI, hideNativeADJNI, pauseNativeADJNI,
        resumeNativeADJNI, setWillPausingAllAdsOnNativeShowJNI, setInnerNativeTokensJNI, willShowADToGetBonusJNI,
        showTJJNI, tapjoyActionCompleteJNI, isRewardedVideoReadyJNI, showRewardedVideoJNI, isVideoOnlyReadyJNI,
        showVideoOnlyJNI, isTapjoyOfferWallHasRewardJNI, showTapjoyOfferWallJNI, isCBHasMoreGamesJNI,
        showCBMoreGamesJNI, showMoreAppJNI, isFriendGamesHasAdJNI, getCurrentFriendGamesTypeJNI,
        openFriendGamesAdTypeJNI, startGAIScreenForAppJNI, flurryLogEventForAppJNI, flurryEndTimedEventForAppJNI,
        flurryLogEventForCommonJNI, setIsPlayingMiniGameJNI, canShareJNI, showPickPhotoWindowJNI,
        saveToAlbumWithFileJNI, shareByEmailWithFileJNI, shareToTwitterWithFileJNI, shareToFaceBookWithFileJNI,
        shareImageJNI, isSessionOpenFBJNI, logoutFBJNI, loginFBJNI, getFriendsFBJNI, sendFBFeedDialogJNI,
        gotoCheckingIsFBLikeJNI, shareScoreFBJNI, sharePictureFBJNI, shareAppLinkFBJNI, sendRequestFBJNI,
        JNIshareResultToFB, JNIaskForHelpToFB, JNIshareResultToInstagram, JNIaskForHelpToInstagram,
        JNIshareResultToTwitter, JNIaskForHelpToTwitter, currentCountryCodeJNI, currentLanguageCodeJNI, getDeviceIDJNI,
        getDeviceNameJNI, getDeviceMacJNI, getAppIDJNI, getAppVersionJNI, getAppNameJNI, getAppPackageJNI,
        getTalkingDataDeviceIDJNI, getZonePassTimeJNI, isAppInstalledJNI, openURLJNI, boundsOfTextsJNI,
        setBonusNotificationJNI, setOpenAppNotificationJNI, setLocalNotificationJNI, cancelLocalNotificationJNI,
        setNotificationNewJNI, cancelNotificationJNI, showExitConfirmDlgJNI, showLoadingIndicatorJNI,
        hideLoadingIndicatorJNI, gotoRateAppJNI, sendRatingEmailJNI, showPrivacyPolicyJNI, openzenqoUrlJNI,
        didAddToScreenJNI, addToScreenJNI, isSupportChargingBoostJNI, isChargingBoostOpenJNI, showChargingBoostAlertJNI,
        openChargingBoostDirectlyJNI);
    // The match is one to one in any order, so a method added, removed or listed twice on one side
    // alone fails here.
    EXPECT_THAT(arrived, UnorderedElementsAreArray(linesOf(jni::call<std::string>(kProbe, "bridgeMethods"))));
}

TEST_F(Bridge, EveryEntryPointIsExportedAndBearsNulls) {
    // The fallback differs from the expected text, so getting it back fails the check instead of
    // passing for an answer.
    EXPECT_EQ(jni::callOr<std::string>("not asked", kProbe, "brokenEntryPoints"), "");
    step();
    const char* config = "com/lumora/kelbra/template/AppConfig";
    EXPECT_EQ(jni::call<int>(config, "getCustomCBDataTheId"), -1)
        << "the packaged banners wait for the banners' host, which is not set, to confirm their pictures";
    // An unknown key has to give back the caller's default, here in characters of three UTF-8
    // bytes each, which must survive the trip both ways.
    EXPECT_EQ(jni::call<std::string>(config, "getGameFunctionSettingString", "unknown", "しゃしん"), "しゃしん");
}

TEST_F(Bridge, LaunchLoadsAdsThenCachesAnInterstitialThenNamesTheAccount) {
    launchGame();
    const auto calls = takeJavaCalls();
    // This has to stop the test, not just note a failure, because first(2) below is undefined on a
    // shorter span.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_THAT(std::span(calls).first(2), ElementsAre("loadAD[]", "cacheInterstritial[]"));
    const std::string id = QNApplication::getDeviceID();
    // Only the first two calls have a fixed place; this one may stand anywhere in the list.
    EXPECT_THAT(calls, Contains("setGameServer[" + id + ", " + QNSpread::getAppVersion() + "]"));
    EXPECT_EQ(files::read(dataFolder() + "device-id"), id + "\n");
}

TEST_F(Bridge, AnArmedBannerIsUsedUpByTheNextOne) {
    // The "T" given here must show up in the first banner's call, together with a 1, and be gone
    // from the second, which carries 0 and an empty text.
    QNADManager::willShowHBanner("Leaving", "T");
    QNADManager::showBanner(true, true, "P");
    QNADManager::showBanner(true, true, "P");
    EXPECT_THAT(takeJavaCalls(),
                ElementsAre("showBanner[2.0, true, true, 1, P, T]", "showBanner[2.0, true, true, 0, P, ]"));
}

TEST_F(Bridge, ArgumentsArriveInJavasOrderAndForm) {
    answer("showRewardedVideo", true);
    answer("saveToAlbumWithFile", true);
    // Null strings do not all arrive alike: this method's come out empty, while the next one's is
    // still null in Java.
    showRewardedVideoJNI(nullptr, nullptr);
    saveToAlbumWithFileJNI(nullptr);
    // The number is the second argument here but the third in Java, after both texts.
    QNSpread::setNotification("title", 60, "text", 1001);
    GameAnalyticsService::getInstance()->showVideo("a \"b\"");
    GameAnalyticsService::getInstance()->onMissionFailed(GAMissionTypeMainGame, "Spa", "quit");
    // ElementsAre allows no extra calls and the list below has no entry for this one, so it must
    // not reach Java.
    GameAnalyticsService::getInstance()->onMissionCompleted(GAMissionTypeMainGame, "");
    QNAnalytics::onEvent("logged", {{"left", "out"}}, QNAnalytics::kToLogger);
    EXPECT_THAT(takeJavaCalls(), ElementsAre("showRewardedVideo[, ]", "saveToAlbumWithFile[null]",
                                             "setNotificationNew[title, text, 60, 1001]",
                                             R"(onEvent[AD_ShowVideo, {"ShowTime":"a \"b\""}])",
                                             "onMissionFailed[Main_Spa, quit]", "flurryLogEventForCommon[logged]"));
}

TEST_F(Bridge, AVideoEndingOnAnotherThreadPaysInTheNextFrameAndIsAnnouncedLater) {
    // Each row holds the reward, the kind of ending, the balance afterwards and the amounts
    // announced. From 20 diamonds, kind 1 pays 30 and gives 50, and kind 2 pays 5 and gives 25.
    // Unlock and NextRoom leave the balance alone yet still announce a 0, whereas an empty list
    // means no announcement at all.
    const std::tuple<Reward, int, int, std::vector<int>> cases[] = {
        {Reward::Diamonds, 1, 50, {30}},  {Reward::Diamonds, 2, 25, {5}}, {Reward::Diamonds, 3, 20, {}},
        {Reward::DailyBonus, 2, 25, {5}}, {Reward::Unlock, 2, 20, {0}},   {Reward::NextRoom, 1, 20, {0}},
        {Reward::Nothing, 1, 20, {}},
    };
    emptyScene();
    GameDiamondService& diamonds = *GameDiamondService::getInstance();
    for (const auto& [reward, kind, balance, announced] : cases) {
        SCOPED_TRACE(format("reward %d, kind %d", static_cast<int>(reward), kind));
        std::vector<int> heard;
        // The handler writes to heard by reference, so heard is declared first and outlives ear.
        // The any_cast throws unless the event carries exactly an int.
        const auto ear = director().events().subscribe(
            kWatchVideoFinishedEvent, [&](const std::any& amount) { heard.push_back(std::any_cast<int>(amount)); });
        diamonds.setDiamondCount(20);
        GameRewardService::getInstance()->setVideoRewardType(reward);
        jni::call(kProbe, "dismissVideoOnAnotherThread", kind);
        // The balance must not have moved yet: the ending came from another thread, and the
        // payment waits for the step below.
        EXPECT_EQ(diamonds.getDiamondCount(), 20);
        step();
        EXPECT_EQ(diamonds.getDiamondCount(), balance);
        // Payment and announcement are apart: nothing may be heard up to the end of this step, and
        // the amount must be there after the two that follow.
        step(17);
        EXPECT_THAT(heard, IsEmpty());
        step(2);
        EXPECT_EQ(heard, announced);
    }
}

TEST_F(Bridge, SocialResultsReachTheDelegate) {
    struct : QNFacebookDelegate {
        std::vector<std::string> heard;
        void fbLoginDidFailed(const std::string& message) override { heard.push_back(message); }
        void fbGetFriendsDidFinish(const std::vector<QNFBFriend>& friends) override {
            // Writes a friend as uid, then + if installed or - if not, then devices, so "7-" is
            // uid 7, not installed, with no devices.
            for (const auto& [installed, uid, devices] : friends)
                heard.push_back(uid + (installed ? "+" : "-") + devices);
        }
    } delegate;
    QNFacebook::login(&delegate);
    // No delegate is passed here; the friends must reach the one given to login().
    jni::call(kProbe, "reportFriends");
    step();
    EXPECT_THAT(delegate.heard, ElementsAre("not available", "小美+tablet", "7-"));
    // The delegate is a local of this test, so the shared pointer is cleared before it goes out of
    // scope and would dangle.
    QNFacebook::delegateFacebook = nullptr;
}

}  // namespace

/*
 * Checks how remote settings steer the ads, by reading the calls that reach the Java side. The
 * tests set the settings, let QNADManager act, and compare the recorded methods and arguments.
 * Where a show is delayed they let time pass first, and they forget earlier calls between cases so
 * that each sees only its own.
 */
#include "AppShell/AppShell.h"
#include "Tests/AppShell/GameTest.h"

using namespace engine;
using namespace driver;
using namespace testing;

namespace {

using AdPolicy = GameTest;

/// The interstitials that were shown, each with its location.
std::string shownInterstitials() {
    // Calls are grouped by method, not by time, and joined without a separator, so a second
    // interstitial would spoil the comparison.
    std::string shown;
    for (const char* method : {"showChartboostOnly", "showADMobInterstitialOnly", "showKelbraInterstitialOnly"}) {
        for (const jni::Call& call : java().calls(method)) {
            shown += call.method + (call.arguments.empty() ? "" : " " + std::get<std::string>(call.arguments[0]));
        }
    }
    return shown;
}

TEST_F(AdPolicy, RatesAndReadinessPickThePlacementsInterstitial) {
    setRemoteSettings(R"("rate_CBVSADInterstitial_DisplaySceneScreen": 0, "rate_CBVSfull_DrawSceneScreen": 0,
                         "isShow_CB_ColoringSceneScreen": false)");
    const std::tuple<const char*, bool, const char*> cases[] = {
        {kCBLocationDisplayScene, true, "showADMobInterstitialOnly first"},
        {kCBLocationDisplayScene, false, ""},
        {kCBLocationTaskIntro, true, "showChartboostOnly second"},
        {kCBLocationTaskIntro, false, "showKelbraInterstitialOnly"},
        {kCBLocationDrawScene, true, "showKelbraInterstitialOnly"},
        {kCBLocationColoringScene, true, ""},
    };
    emptyScene();
    // Kelbra is ready in every case, so the empty results come from the placement's rules and not
    // from a lack of ads.
    java().answer("hasKelbraInterstitialOnly", true);
    for (const auto& [placement, networksReady, shown] : cases) {
        java().forgetCalls();
        java().answer("hasADMobInterstitialOnly", networksReady);
        java().answer("hasChartboostOnly", networksReady);
        QNADManager::loadCB(placement, 1, nullptr, {{0, "first"}, {1, "second"}});
        // The delay passed to loadCB is one second: nothing may show at 0.9 and the ad must be
        // there at 1.1.
        wait(0.9f);
        EXPECT_EQ(shownInterstitials(), "") << placement;
        wait(0.2f);
        EXPECT_EQ(shownInterstitials(), shown) << placement;
    }
}

TEST_F(AdPolicy, ATransitionBannerDrawsItsRollWhetherItsPlacementIsOnOrOff) {
    setRemoteSettings(R"("isOn_HBanner_QuietScreen": false, "rate_HBanner_RareScreen": 0)");
    const std::pair<const char*, int> cases[] = {{"Quiet", 0}, {"Rare", 0}, {"Loud", 1}};
    std::vector<int> drawsAfterArming;
    for (const auto& [placement, pending] : cases) {
        java().forgetCalls();
        // With the same seed each time, the number drawn after arming tells how many were drawn
        // during it. Equal numbers mean that a placement switched off uses up as many as one
        // switched on, and later random results do not shift.
        Random::seed(1);
        QNADManager::willShowHBanner(placement, "token");
        drawsAfterArming.push_back(Random::next());
        QNADManager::showBanner(true, true, placement);
        // The fourth argument is 1 only for the placement that is neither switched off nor given a
        // rate of 0.
        EXPECT_EQ(java().calls("showBanner").at(0).arguments.at(3), jni::Value(pending)) << placement;
    }
    EXPECT_THAT(drawsAfterArming, Each(drawsAfterArming.front()));
}

TEST_F(AdPolicy, HidingTheStickerDoesNotCancelADelayedShow) {
    setRemoteSettings(R"("time_StikeezShow_HomeSceneScreen": 2)");
    emptyScene();
    QNADManager::showMCAdStickee(true, kStikeezLocationHomeScene, 4);
    // The show waits two seconds while the hide goes out at once, so the calls arrive in reverse:
    // first false with 0, whatever number was given, then true with 4.
    QNADManager::showMCAdStickee(false, "", 7);
    wait(2.1f);
    const auto calls = java().calls("showMCAdStickee");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].arguments, (std::vector<jni::Value>{false, 0}));
    EXPECT_EQ(calls[1].arguments, (std::vector<jni::Value>{true, 4}));
}

TEST_F(AdPolicy, ANativeAdGetsItsWeightedThemeAndItsBoxInPixelsFromTheTop) {
    // Only the third theme has any weight, which makes the random choice certain.
    setRemoteSettings(R"("weight_NativeAD_Theme1": 0, "weight_NativeAD_Theme2": 0, "weight_NativeAD_Theme3": 5,
                         "weight_NativeAD_Theme4": 0)");
    director().setFrameSize({640, 960});
    // The frame is twice the design size, so 20, 280 and 210 become 40, 560 and 420. The box's top
    // is at 30 + 210 = 240 from the bottom, which leaves 480 - 240 = 240 from the top, or 480
    // pixels.
    director().setDesignSize({320, 480});
    QNADManager::showNativeAD(20, 30, 280, 210, kNativeADLocationBack, "token");
    const std::string theme = R"({"color_bg":16777215,"color_title":0,"color_content":0,"color_button_bg":10870860,)"
                              R"("color_button_title":0,"color_button_pos":1})";
    EXPECT_EQ(java().calls("showNativeAD").at(0).arguments,
              (std::vector<jni::Value>{theme, 40.f, 480.f, 560.f, 420.f, std::string("token")}));
}

}  // namespace

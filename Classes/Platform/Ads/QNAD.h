// The ad calls of the Java side, with the few checks that belong to one kind of ad. QNADManager decides when to call.
#pragma once

#include <functional>
#include <string>

class QNAD {
public:
    static void loadAD();
    static void removeAD();
    static void showTJ();
    static void tapjoyActionComplete();
    static void willShowADToGetBonus();

    static void showAD(bool show, bool position, int parameter);
    static void showBanner(float time, bool show, bool position, int pending, const std::string& placement,
                           const std::string& token);
    /// The banner's height in design units.
    static float getAdHeight();

    static bool isStickeeReady();
    static void showMCAdStickee(bool show, int parameter);
    static void showMCAdStickeeDirectly(bool show, int parameter);

    static bool hasVideoOnly();
    static void showVideoOnly();

    static void cacheInterstritial();
    static void willShowInterstitlal();
    static bool hasChartboostOnly();
    static void showChartboostOnly(const std::string& location);
    static bool hasADMobInterstitialOnly();
    static void showADMobInterstitialOnly(const std::string& location);
    static bool hasKelbraInterstitialOnly();
    static void showKelbraInterstitialOnly();
    /// Whether the remote switch allows the group, and any of its interstitials is ready.
    static bool hasInterstitialGroupOnly();
    static void showInterstitialGroupOnly();
    static void showInterstritial(const std::string& placement, const std::string& location);
    static void showInterstritialOnly(const std::string& placement, const std::string& location);
    /// `done` runs at once when start interstitials are off; else when the SDK says so, on the game's thread.
    static void showStartInterstritial(const std::function<void()>& done);

    static bool hasNativeAD();
    /// The rectangle is in pixels from the top left.
    static void showNativeAD(const std::string& theme, float x, float y, float width, float height,
                             const std::string& token);
    static void hideNativeAD();
    static void pauseNativeAD();
    static void resumeNativeAD();
    static void setWillPausingAllAdsOnNativeShow();
    static void setInnerNativeTokens(const std::string& first, const std::string& second);
};

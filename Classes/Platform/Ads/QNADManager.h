// The ad policy: whether, when and which ad shows at a placement, by the remote settings and a roll of chance.
#pragma once

#include <functional>
#include <map>
#include <string>

class QNADManager {
public:
    /// Tracking tokens from `QNAnalytics::getToken`; a missing one counts as "".
    using Tokens = std::map<int, std::string>;

    /// Arms the banner for a change of screens; the next `showBanner` uses it up.
    static void willShowHBanner(const std::string& placement, const std::string& token);
    static bool getWillShowHBanner(const std::string& placement);
    /// The seconds that a button waits, after arming the banner, before it acts.
    static float getHBannerButtonDelay();
    static void showBanner(bool show, bool position, const std::string& placement);
    static float getBannerBtnScale(const std::string& placement);
    static float getADHeight(const std::string& placement);
    static float getADWidth(const std::string& placement);

    /// Hiding does not cancel a sticker that is still waiting for its delay.
    static void showMCAdStickee(bool show, const std::string& placement, int parameter);

    /// Picks the placement's interstitial and shows it after a delay. `alert` may be empty.
    static void loadCB(const std::string& placement, float defaultDelay, const std::function<void()>& alert,
                       const Tokens& tokens);
    static void showIntersititalOnly(const std::string& placement);
    static void showIntersitital(const Tokens& tokens);

    static bool hasNativeAd(const std::string& placement);
    /// The rectangle is in design units from the bottom left.
    static void showNativeAD(float x, float y, float width, float height, const std::string& placement,
                             const std::string& token);
    static void hideNativeAD();
    static void setWillPausingAllAdsOnNativeShow();
    static void setInnerNativeADTokens(const Tokens& tokens);

    static void showVideoOnly(const std::string& placement);
    static void showCBVideo(const Tokens& tokens);
    static bool getIsVideoBtnShow(const std::string& placement);
    static float getVideoBtnShowTime(const std::string& placement);

    static bool hasBonusAd();
    static void showBonusAd(const std::string& /*placement*/) {}
    /// 0 for a video, 1 for an interstitial.
    static int getBonusAdType(const std::string& placement);
    static bool getBShowTapjoy();
    static void showTapjoy();
};

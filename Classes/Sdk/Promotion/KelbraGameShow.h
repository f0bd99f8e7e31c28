// The facade of cross-promotion: starts it, fetches each kind, puts ready apps on screen, and tells one delegate what
// the player saw and tapped. Any thread may call it. A placement is the caller's name for where in the app something
// shows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class KelbraGameShowDelegate {
public:
    virtual bool shouldDisplayInterstitial() { return true; }
    virtual void didDisplayInterstitial(const std::string& placement) = 0;
    virtual void didCloseInterstitial() = 0;
    virtual void didClickInterstitial(const std::string& placement) = 0;
    virtual void didFailedToShowInterstitial(const std::string& placement) = 0;

    virtual bool shouldDisplayStartInterstitial() { return true; }
    virtual void didDisplayStartInterstitial(const std::string& placement) = 0;
    virtual void didCloseStartInterstitial() = 0;
    virtual void didClickStartInterstitial(const std::string& placement) = 0;

    virtual void didDisplayStickee(const std::string& placement) = 0;
    virtual void didCloseStickee() = 0;
    virtual void didClickStickee(const std::string& placement) = 0;

    virtual void didCacheAlertData() = 0;
    virtual void didDisplayAlert(const std::string& placement) = 0;
    virtual void didCloseAlert() = 0;
    virtual void didClickAlert(const std::string& placement) = 0;
    virtual void didDisplayBanner(const std::string& placement) = 0;
    virtual void didClickBanner(const std::string& placement) = 0;

    virtual bool shouldDisplayMore() { return true; }
    virtual void didDisplayMore(const std::string& placement) = 0;
    virtual void didCloseMore() = 0;
    virtual void didClickMore(const std::string& placement) = 0;

    virtual void didReciveError(const std::string& event, const std::string& what, const std::string& reason) = 0;
    virtual void didReciveWebRespondTimeTrack(const std::string& event, const std::string& country,
                                              const std::string& value) = 0;

protected:
    ~KelbraGameShowDelegate() = default;
};

struct KelbraAlertData {
    std::uint32_t tag = 0;
    std::string package;
    std::string imageURL;
    std::string storeURL;
    std::string name;
    std::string description;
};

/// The `cache` operations are queued to the SDK main thread. With no app ready, the `show` operations do nothing.
class KelbraGameShow {
public:
    enum class StickeePosition : int { TopLeft, TopRight, BottomLeft, BottomRight };

    /// The delegate is not owned, and must live until exit.
    static bool startWithDelegate(KelbraGameShowDelegate* delegate);

    static void cacheInterstitial();
    static bool hasInterstitial();
    /// Tells the delegate when there is none.
    static void willShowInterstitlal();
    static void showInterstitial(const std::string& placement);
    static void showInterstitialAsS3ConfigFirst();

    static bool isStartInterstitialShowed();
    /// Lifts the rule that the very first launch shows none.
    static void enableStartInterstitialFirstStart();
    /// The callback runs at once when nothing is shown, else on the SDK main thread just after a close or a click.
    /// A call made while an earlier one still waits for its display is dropped, callback and all.
    static void showStartInterstitial(std::function<void()> callback, const std::string& placement);

    static void cacheStickee();
    static void showStickee(StickeePosition position, const std::string& placement);
    static void hideStickee();
    static bool getStickeeIsShowing();

    // The Java side draws the alert and the banner from this data, and reports back.
    static void cacheAlert();
    static bool hasAlert();
    static KelbraAlertData getKelbraAlertData();
    static void setAlertIsPresented(const std::string& placement, bool consume);
    static void setAlertIsClicked();
    /// The app stays current, unless `consume` is set.
    static void setBannerIsPresented(const std::string& placement, bool consume);
    static void setBannerIsClicked();

    static void cacheMore();
    static bool hasMore();
    static void showMore(const std::string& placement);
};

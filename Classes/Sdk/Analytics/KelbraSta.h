// The game-analytics API: keeps the player's counters in the SDK's settings, and turns the moments that matter into
// events of the analytics queue. Any thread may call it. Before `start` the counters change, but no event is kept.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "Sdk/Network/Singleton.h"

namespace tollan {

enum class GameConsume : int { Hp, GoldHp, VideoHp };

/// Names an ad placement and the level that it belongs to.
struct PlacementToken {
    static constexpr int kNone = -1;

    PlacementToken() = default;
    PlacementToken(int id, int level) : id(id), level(level) {}
    /// A text that is no token gives one that is not valid.
    explicit PlacementToken(const std::string& text);

    bool isValid() const { return id != kNone && level != kNone; }
    /// {"id":3,"level":12}, or empty when not valid.
    std::string toString() const;
    bool operator==(const PlacementToken&) const = default;

    int id = kNone;
    int level = kNone;
};

class KelbraSta : public Singleton<KelbraSta> {
public:
    static constexpr int kNoLevel = -1;

    /// Each call counts one launch.
    void start(const std::string& appId);
    int getAppOpenTimes() const;

    bool isPay() const;
    void setIsPay(bool pay);
    void onPay(float amount);

    int getFirstLevelId() const { return firstLevelId; }
    void setFirstLevelId(int level) { firstLevelId = level; }
    /// The level being played.
    int getLevelId() const { return levelId; }
    /// The level itself; for kNoLevel, the next one to pass.
    int getLevelId(int level) const;
    /// The level most recently passed for the first time.
    int getPassedLevel() const;
    bool isLevelPassed(int level) const;
    void onPlayLevel(int level) { levelId = level; }
    void onLevelEnd(int level, bool passed);

    float getConsume(GameConsume kind) const;
    float getLevelConsume(GameConsume kind, int level) const;
    void onConsume(GameConsume kind, float amount, int level);
    void onPage(const std::string& page);

    bool isFBLogin() const;
    void onFBLogin() { setFBLogin(true); }
    void onFBLogout() { setFBLogin(false); }
    void onFBSpread(const std::string& version);
    void onFBSendGives();
    void onFBInvites();

    /// Whether the device's country is one of the configuration's; decided once.
    bool shouldTrackAD();
    std::string getToken(int placement, int level) const {
        return PlacementToken(placement, getLevelId(level)).toString();
    }
    void onAdShow(const std::string& token);
    void onAdClick(const std::string& token);
    void onShowUI(int placement, int level);
    void onClickUI(int placement, int level);

    // A banner counts as shown once it is both loaded and asked for with the same token; these answer whether it did.
    bool onShowBanner(const std::string& token, bool secondSlot);
    bool onBannerLoaded(const std::string& token, bool secondSlot);
    void onBannerFailToLoad(const std::string& token, bool secondSlot);
    void onHideBanner(bool secondSlot);

private:
    void onAppLaunch();
    void onLevelPassed(int level);
    void onLevelLost(int level);
    void setAppOpenTimes(int times);
    void setConsume(GameConsume kind, float amount);
    void setLevelConsume(GameConsume kind, int level, float amount);
    int usedInLevel(GameConsume kind, int level) const { return static_cast<int>(getLevelConsume(kind, level)); }
    void setFBLogin(bool loggedIn);
    void onAdAction(const char* action, PlacementToken token);
    void onUIAction(const char* action, int placement, int level);

    /// Held wherever a counter is read, changed and written back.
    std::recursive_mutex mutex_;
    std::atomic<int> firstLevelId = 1;
    std::atomic<int> levelId = kNoLevel;
    bool trackAd = false;
    bool trackAdDecided = false;
    // By banner slot.
    bool bannerLoaded[2] = {};
    PlacementToken bannerToken[2];
};

}  // namespace tollan

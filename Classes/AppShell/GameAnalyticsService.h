// The scenes' reports of missions, items and ads. A report whose name or value is empty is not sent.
#pragma once

#include "Platform/Analytics/QNAnalytics.h"
#include "Toolkit/Base/Singleton.h"

// What a mission's id starts with.
inline constexpr const char* GAMissionTypeMainGame = "Main_";
// The same text as for the main game, so a target mission and a main-game mission that share a
// name also share an id: both turn "3" into "Main_3".
inline constexpr const char* GAMissionTypeMiniGameTarget = "Main_";
inline constexpr const char* GAMissionTypeMiniGameFree = "Mini_";
inline constexpr const char* GAMissionTypeBranchedGame = "Branched_";

// Mostly a thin layer over QNAnalytics whose one piece of state is the level getter. The ad and
// banner calls hand their token on without checking whether it is empty.
class GameAnalyticsService : public kb::Singleton<GameAnalyticsService> {
public:
    void refreshUserInfo();
    void setUserLevel(int level) { QNAnalytics::setLevel(level); }
    void itemOnUse(const std::string& item, int count);
    void onMissionBegin(const char* prefix, const std::string& name);
    void onMissionCompleted(const char* prefix, const std::string& name);
    void onMissionFailed(const char* prefix, const std::string& name, const std::string& cause);

    /// Never empty: until one is set, the level reads as 0.
    std::function<int()> getLevelGetter() const;
    // An empty function brings back the default of 0. getLevelGetter hands out copies, so a copy
    // taken earlier goes on calling the old getter, and whatever a getter captures must outlive
    // those copies.
    void setLevelGetter(std::function<int()> getter) { levelGetter_ = std::move(getter); }

    // The token is not remembered here; the caller has to keep it for the ad and banner calls that
    // ask for one.
    std::string getToken(KelbraTrackConst place, int level) { return QNAnalytics::getToken(place, level); }
    void onAdShow(const std::string& token) { QNAnalytics::onAdShow(token); }
    void onAdClick(const std::string& token) { QNAnalytics::onAdClick(token); }
    void onShowUI(KelbraTrackConst place, int level) { QNAnalytics::onShowUI(place, level); }
    void onClickUI(KelbraTrackConst place, int level) { QNAnalytics::onClickUI(place, level); }
    void onPlayLevel(int level) { QNAnalytics::onPlayLevel(level); }
    // Nothing here checks that onPlayLevel was called before for the same level.
    void onLevelEnd(int level, bool passed) { QNAnalytics::onLevelEnd(level, passed); }

    /// These three know the first banner slot only.
    void onShowBanner(const std::string& token) { QNAnalytics::onShowBanner(token, false); }
    void onBannerLoaded(const std::string& token) { QNAnalytics::onBannerLoaded(token, false); }
    void onHideBanner();

    // This and the five methods below differ only in the event's name; report does the rest.
    void loadChartboost(const std::string& where) { report("AD_Chartboost", where); }
    void enterMiniGamePage(const std::string& where) { report("Game_MiniGameMain", where); }
    void showVideo(const std::string& where) { report("AD_ShowVideo", where); }
    void showFriendGame(const std::string& where) { report("AD_ShowFriendGame", where); }
    void TriggerFriendGame(const std::string& where) { report("AD_TriggerFriendGame", where); }
    void sceneFirstShow(const std::string& where) { report("Game_SceneFirstShow", where); }

private:
    static void report(const char* event, const std::string& where);

    // May be empty; getLevelGetter puts the default in its place on reading.
    std::function<int()> levelGetter_;
};

// Reports what the player does to the analytics kit and the event logger of the Java side, and to the SDK's queue.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Platform/Analytics/KelbraTrackConst.h"

class QNAnalytics {
public:
    using Parameters = std::map<std::string, std::string>;
    /// Where an event goes.
    enum Flags { kToKit = 1, kToLogger = 2, kToBoth = 3 };

    static void onStart(const std::string& appId, const std::string& channel);
    static void setLevel(int level);
    static void setGameServer(const std::string& server);
    static void onMissionBegin(const std::string& id);
    static void onMissionCompleted(const std::string& id);
    static void onMissionFailed(const std::string& id, const std::string& cause);
    static void onItemUse(const std::string& item, int count);
    /// The logger gets the name alone.
    static void onEvent(const std::string& name, const Parameters& parameters, int flags = kToBoth);

    /// Never empty: until one is set, the level reads as 0.
    static std::function<int()> getLevelGetter();
    static void setLevelGetter(std::function<int()> getter);

    /// The text that names a place to the ad code. Level -1 stands for the level after the last one passed.
    static std::string getToken(KelbraTrackConst place, int level);
    static void onAdShow(const std::string& token);
    static void onAdClick(const std::string& token);
    static void onShowBanner(const std::string& token, bool secondSlot);
    static void onBannerLoaded(const std::string& token, bool secondSlot);
    /// Clears both banner slots.
    static void onHideBanner();
    static void onShowUI(KelbraTrackConst place, int level);
    static void onClickUI(KelbraTrackConst place, int level);
    static void onPlayLevel(int level);
    static void onLevelEnd(int level, bool passed);
};

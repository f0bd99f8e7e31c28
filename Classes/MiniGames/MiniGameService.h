// The arcade's process-wide service: it makes the games' scenes and carries the current play, the town's level table,
// the medals and the icons. While it holds a request the arcade is in target mode: a game ends at the target score,
// pays nothing, and reports to the request. Otherwise it is in free play.
#pragma once

#include <array>
#include <map>
#include <string>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Scene.h"
#include "MiniGames/MiniGamePropInfo.h"
#include "Toolkit/Base/Singleton.h"

struct MiniGameLevelData {
    int level = 0;
    int gameId = 0;
    int target = 0;
};

struct MiniGameExpData {
    int modalLevel = 0;
    int exp = 0;
    int expTotal = 0;
};

class MiniGameService : public kb::Singleton<MiniGameService> {
public:
    using SceneFactory = std::function<engine::Ref<engine::Scene>()>;

    // Stored settings; a write is flushed at once.
    int getIntegerForKey(const std::string& key, int fallback = 0) const;
    bool getBoolForKey(const std::string& key, bool fallback = false) const;
    float getFloatForKey(const std::string& key, float fallback = 0) const;
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);

    /// What the player has of the arcade's currency.
    int balance() const;
    void addToBalance(int amount);

    /// A game adds itself with REGISTER_MINI_GAME.
    void addGame(int id, SceneFactory factory) { factories()[id] = std::move(factory); }
    /// Null, with a warning, for an id without a game.
    engine::Ref<engine::Scene> createGameScene(int id) const;

    // The current play.

    int getGlobleGameId() const { return globleGameId_; }
    void setGlobleGameId(int id) { globleGameId_ = id; }
    int getTargetScore() const { return targetScore_; }
    void setTargetScore(int score) { targetScore_ = score; }
    /// What the result page has just paid, for the list page to count up.
    int getGetCoin() const { return getCoin_; }
    void setGetCoin(int amount) { getCoin_ = amount; }
    /// The placement of the banner that shows as the list page closes.
    const std::string& getMiniGameLocation() const { return miniGameLocation_; }
    void setMiniGameLocation(std::string placement) { miniGameLocation_ = std::move(placement); }

    // Target mode.

    MiniGamePropInfo* getPropInfo() const { return propInfo_; }
    /// Null returns to free play, also from inside the request's own callback.
    void setPropInfo(engine::Ref<MiniGamePropInfo> request) { propInfo_ = std::move(request); }
    bool isTargetMode() const { return propInfo_ != nullptr; }
    /// Pushes the tips page of a target play. The request is cleared before `onEnd` hears whether it was reached.
    void playForTarget(int gameId, int target, engine::Ref<engine::Node> guide, std::function<void(bool)> onEnd = {});
    void playMiniGameWithTargetMode(engine::Ref<engine::Node> guide, int level);
    bool targetModeAndReachTheGoal(int score);
    /// The last answer of `targetModeAndReachTheGoal`.
    bool getReachTarger() const { return reachTarger_; }
    void setReachTarger(bool reached) { reachTarger_ = reached; }
    /// The mission name of a target play.
    const std::string& getTargetModelLevelString() const { return targetModelLevelString_; }
    void setTargetModelLevelString(std::string name) { targetModelLevelString_ = std::move(name); }

    // The town's levels. Those past the table's end go round its second half; one without a row gives 0.

    const std::vector<MiniGameLevelData>& getMiniLevelInfo();
    int getMiniGameIdByLevel(int level) { return levelData(level).gameId; }
    int getMiniGameTargetByLevel(int level) { return levelData(level).target; }

    // Medals. Level 1 is no medal yet, and 5 the best.

    const std::vector<MiniGameExpData>& getMiniExpData();
    void addMedalExp(int id, int exp);
    int getMedalLevle(int id, bool next);
    /// Hidden when the level has no medal.
    engine::Ref<engine::Sprite> createMedal(int id, bool next);
    /// The level, and as its fraction the way towards the next.
    float getNowExpPercent(int id);

    // Icons.

    /// Puts the game's picture on a sprite or a menu item and, unless bare, its lock or bonus badge.
    void createIcon(engine::Node* frame, int id, bool bare);
    engine::Ref<engine::Sprite> createMainIcon(int id, bool bare);

private:
    static constexpr int kMedalLevels = 5;

    MiniGameLevelData levelData(int level);
    std::array<int, kMedalLevels> medalThresholds();
    /// Filled as the library loads, so it outlives the instance.
    static std::map<int, SceneFactory>& factories() {
        static std::map<int, SceneFactory> all;
        return all;
    }

    int globleGameId_ = 0;
    int targetScore_ = 0;
    int getCoin_ = 0;
    bool reachTarger_ = false;
    std::string targetModelLevelString_;
    std::string miniGameLocation_;
    std::vector<MiniGameLevelData> miniLevelInfo_;
    std::vector<MiniGameExpData> miniExpData_;
    engine::Ref<MiniGamePropInfo> propInfo_;
};

inline MiniGameService& miniGames() {
    return *MiniGameService::getInstance();
}

// The arcade's catalogue of games, and the rules by which they pay. The launch fills it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "MiniGames/Common/MiniGameCSV.h"
#include "MiniGames/MiniGameBean.h"
#include "Toolkit/Base/Singleton.h"

/// The ids that tables, pictures and stored keys know the games by.
enum MiniGameId : int {
    kFindDiffGame = 1,
    kCardMemoryGame = 2,
    kSortingGame = 3,
    kWhackBooGame = 4,
    kJumpGame = 5,
    kBirdFlyGame = 6,
    kFishingGame = 7,
    kBreakOutGame = 8,
    k2048Game = 9,
    kPianoTilesGame = 10,
    kJumpLadderGame = 11,
    kParkourGame = 12,
};

enum class CalculationType { Gold = 0, Diamonds = 1 };

struct MiniGameSetting {
    /// A game's first rewarded play earns a bonus.
    bool firstReward = false;
    /// A game's first play of a day earns a multiple.
    bool dayFirstReward = false;
    /// Games above the player's arcade level are locked.
    bool levelLock = false;
    CalculationType calculationType = CalculationType::Diamonds;
};

class MiniGameData : public kb::Singleton<MiniGameData> {
public:
    void initGame(const std::string& file, MiniGameSetting setting);
    void initGame(MiniGame::Table rows, MiniGameSetting setting);

    /// A default record for an unknown id.
    MiniGameBean getMiniGameByID(int id) const;
    /// The ids of the listed games, in list order.
    std::vector<int> getGameSortList() const { return sortList_; }

    MiniGameSetting getSetting() const { return setting_; }
    void setSetting(MiniGameSetting setting) { setting_ = setting; }
    bool isCalculationType(CalculationType type) const { return setting_.calculationType == type; }

    int getCurrentLevel() const;
    void setCurrentLevel(int level);

private:
    void applyRow(const MiniGame::Row& row);

    std::vector<int> sortList_;
    MiniGameSetting setting_;
    std::map<int, MiniGameBean> games_;
};

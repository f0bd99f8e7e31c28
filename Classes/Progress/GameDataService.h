// The player's progress through the town: the day, the place reached, the steps within each place, experience and
// the pharmacy's goods. Nearly all of it is read from and written to the stored settings at once.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Progress/TownTables.h"
#include "Toolkit/Base/Singleton.h"

/// The picture names of the nurse's outfit; empty when never chosen.
struct NurseSuit {
    std::string cloth;
    std::string skirt;
    std::string rightSleeve;
    std::string leftSleeve;
    std::string hat;
};

class GameDataService : public kb::Singleton<GameDataService>, public TownTables {
public:
    /// The places in the order of a day. The number is also the place's main level.
    enum SCENE { kMorningHome, kHospital, kShop, kPark, kPhotoStudio, kEveningHome };
    static constexpr int kPlaceCount = 6;
    using AllRoomScene = int;
    using RacingMap = int;

    // The day.

    int getCurrentDay() const;
    /// Also rewinds the clock, as `setDayPass` does.
    void setCurrentDay(int day);
    void setDayPass();
    int getCurrentWeek() { return convertDayToWeek(getCurrentDay()); }
    int getCurrentWeekDay() { return convertDayToWeekday(getCurrentDay()); }

    // The place of the day that has been reached.

    int getCurrentMainLevel() const;
    void setMainLevel(int level);
    /// Moves on, unless the given place lies behind the one reached.
    void setMainLevelUp(int level);
    /// Whether the town map has yet to show the last change.
    bool isMainLevelDirty() const;
    void setMainLevelDirty(bool dirty);
    /// Where the town map's figure stands.
    SCENE getCurrentPlace() const;
    void setCurrentPlace(SCENE place);

    // The activities finished today within a place.

    int getCurrentSubLevel(SCENE place) const;
    void setSubLevel(SCENE place, int level);
    /// Moves on, unless the given activity has been passed before.
    void setSubLevelUp(SCENE place, int activity);
    void resetAllSubLevel();
    bool isSubLevelDirty(SCENE place) const;
    void setSubLevelDirty(SCENE place, bool dirty);
    /// The first activity and those already passed are always open; the next one is opened by a reward.
    bool isSubLevelUnlock(SCENE place, int activity) const;
    void setSubLevelUnlock(SCENE place, bool unlocked);
    bool hasNewMiniGame(SCENE place) const;
    void setNewMiniGame(SCENE place, bool isNew);
    AllRoomScene getUpgradeSceneIndex() const;
    void setUpgradeSceneIndex(AllRoomScene room);

    /// The row of the target games' table for one of a place's games today.
    int getMiniGameLevel(SCENE place, int slot) const;
    int getMiniGameLevel() const;

    // What is being played, for the analytics.

    int getEnterPlace() const;
    void setEnterPlace(int place);
    int getEnterStage() const;
    void setEnterStage(int stage);
    int getCurrentGameIndex() const;
    void setCurrentGameIndex(int index);
    std::string getCurrentMainGameID() const { return gameID('M'); }
    std::string getCurrentSubGameID() const { return gameID('S'); }
    void setUserLevelUp();

    // Experience.

    int getCurrentLevel() const;
    void setCurrentLevel(int level);
    int getCurrentExp() const;
    void addExp(int amount);

    // The hospital.

    int getEnterTimes() const;
    void setIncreaseEnterTimes();
    bool getTodayEnter() const;
    void setTodayEnter(bool entered);
    NurseSuit getNurseSuit() const;
    void setNurseSuit(const NurseSuit& suit);
    bool isAllToolLock() const;
    void setAllToolLock(bool locked);
    bool isToolUnlock(int id) const;
    void setToolUnlock(int id, bool unlocked);
    void setUnlockToolNum(const std::vector<int>& ids, bool unlocked);
    /// Those of the ids that are still locked.
    std::vector<int> getlockToolNum(const std::vector<int>& ids) const;

    bool getIsPlayMusic() const;
    void setIsPlayMusic(bool on);

    // What one scene hands to the next; not stored.

    bool isEnterFromHandBook() const { return enterFromHandBook_; }
    void setEnterFromHandBook(bool fromHandBook) { enterFromHandBook_ = fromHandBook; }
    bool getListeningTestSuccess() const { return listeningTestSuccess_; }
    void setListeningTestSuccess(bool success) { listeningTestSuccess_ = success; }
    /// The number of the needle that was pulled out last.
    int getFeateherID() const { return featherID_; }
    void setFeateherID(int id) { featherID_ = id; }
    RacingMap getCurRacingMap() const { return racingMap_; }
    void setCurRacingMap(RacingMap map) { racingMap_ = map; }
    /// Type 1 sets the first pair of pictures, type 2 the second.
    void setPlierTexture(int type, const std::string& first, const std::string& second);
    const std::array<std::string, 4>& getPlierState() const { return plierTextures_; }

    bool miniGameTargetReached = false;
    /// 0 woman, 1 man, 2 old woman, 3 old man.
    int patientIndex = 0;

private:
    std::string gameID(char kind) const;

    bool enterFromHandBook_ = false;
    bool listeningTestSuccess_ = false;
    int featherID_ = 0;
    RacingMap racingMap_ = 1;
    std::array<std::string, 4> plierTextures_;
};

inline GameDataService& progress() {
    return *GameDataService::getInstance();
}

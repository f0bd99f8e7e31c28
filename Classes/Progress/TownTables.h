// The design tables of the town, each read on first use (and again while it is empty), and what they answer.
#pragma once

#include <string>
#include <vector>

class TownTables {
public:
    struct Config {
        int daysPerWeek = 7;
        int firstWeekday = 1;
        int gameTimeToRealTime = 1;
        int timesPerGame = 0;
    };
    struct GameType {
        int no;
        std::string type;
        int unlockMainLevel;
    };
    struct Upgrade {
        int mainLevel;
        int needExps;
    };
    struct MiniLevel {
        int level;
        int gameId;
        int target;
    };
    struct Day {
        int day;
        std::string type;
    };
    struct TimeOfDay {
        std::string timeType;
        float time;
    };

    const std::vector<Config>& getConfigData();
    const std::vector<GameType>& getGameTypeData();
    const std::vector<Upgrade>& getUpgradeInfoData();
    const std::vector<MiniLevel>& getMiniLevelInfo();
    const std::vector<Day>& getDaysTypeData();
    const std::vector<TimeOfDay>& getTimesData();

    int getDaysPerWeek() { return config().daysPerWeek; }
    int getFirstWeekdayOfGame() { return config().firstWeekday; }
    int getGameTimeToRealTimeRatio() { return config().gameTimeToRealTime; }
    int getTimesPerGame() { return config().timesPerGame; }
    int convertDayToWeek(int day);
    int convertDayToWeekday(int day);

    // Each gives 0 when there is no such row.

    /// 0 for a work day, 1 for a holiday.
    int getDayType(int day);
    float getTimesOfTimeType(const std::string& timeType);
    int getUnlockGameMainLevel(int no);
    /// The experience that leads from this level to the next.
    int getUpgradeExp(int level);

protected:
    int highestLevel() { return static_cast<int>(getUpgradeInfoData().size()); }

private:
    /// The first row, or an ordinary week when that is missing or has no days.
    Config config();

    std::vector<Config> config_;
    std::vector<GameType> gameTypes_;
    std::vector<Upgrade> upgrades_;
    std::vector<MiniLevel> miniLevels_;
    std::vector<Day> days_;
    std::vector<TimeOfDay> times_;
};

/*
 * Reads the town's CSV tables on demand and answers questions about days, times, games and levels
 * from them. Each getter fills its own vector through loaded on first use, and the lookups search
 * those vectors by one column. A lookup that finds no row yields zero rather than an error.
 */
#include "Progress/TownTables.h"

#include <strings.h>

#include "Toolkit/Data/HCSVFile.h"

using kb::CsvRow;

namespace {

template <class Row, class Convert>
const std::vector<Row>& loaded(std::vector<Row>& rows, const char* file, Convert convert) {
    // Emptiness stands for "not loaded yet", so a table without rows is read again at each call.
    // The reference returned is to the caller's own vector.
    if (rows.empty()) std::ranges::transform(kb::HCSVFile::rowsOf(file), std::back_inserter(rows), convert);
    return rows;
}

/// The first row whose column holds the value, or a row of zeros.
template <class Row, class Key>
Row rowWith(const std::vector<Row>& rows, Key Row::*column, const Key& value) {
    const auto found = std::ranges::find(rows, value, column);
    return found != rows.end() ? *found : Row{};
}

}  // namespace

const std::vector<TownTables::Config>& TownTables::getConfigData() {
    return loaded(config_, "GameData/config.csv", [](const CsvRow& row) -> Config {
        // Values fill the struct by position, so their order must follow its fields.
        return {row.integer("daysPerWeek"), row.integer("firstDayOfFirstLevel"), row.integer("GameTimeToRealTime"),
                row.integer("timesPerGame")};
    });
}

const std::vector<TownTables::GameType>& TownTables::getGameTypeData() {
    return loaded(gameTypes_, "GameData/gameTypes.csv", [](const CsvRow& row) -> GameType {
        return {row.integer("no"), row.text("type"), row.integer("unlockMainLevel")};
    });
}

const std::vector<TownTables::Upgrade>& TownTables::getUpgradeInfoData() {
    return loaded(upgrades_, "GameData/upgradeInfo.csv", [](const CsvRow& row) -> Upgrade {
        return {row.integer("mainLevel"), row.integer("needExps")};
    });
}

const std::vector<TownTables::MiniLevel>& TownTables::getMiniLevelInfo() {
    return loaded(miniLevels_, "GameData/MiniLevelInfo.csv", [](const CsvRow& row) -> MiniLevel {
        return {row.integer("level"), row.integer("gameId"), row.integer("target")};
    });
}

const std::vector<TownTables::Day>& TownTables::getDaysTypeData() {
    return loaded(days_, "GameData/daysType.csv", [](const CsvRow& row) -> Day {
        return {row.integer("day"), row.text("type")};
    });
}

const std::vector<TownTables::TimeOfDay>& TownTables::getTimesData() {
    return loaded(times_, "GameData/Times.csv", [](const CsvRow& row) -> TimeOfDay {
        return {row.text("timeType"), row.number("time")};
    });
}

TownTables::Config TownTables::config() {
    const std::vector<Config>& rows = getConfigData();
    // A missing row or a week without a positive length gives the default Config as a whole, not a
    // repaired row.
    return rows.empty() || rows.front().daysPerWeek <= 0 ? Config() : rows.front();
}

int TownTables::convertDayToWeek(int day) {
    return (day - getFirstWeekdayOfGame() + 1) / getDaysPerWeek() + 1;
}

int TownTables::convertDayToWeekday(int day) {
    // Days count from 1. With seven days a week, day 1 gives the first weekday, and so does day 8.
    return (day - 1) % getDaysPerWeek() + getFirstWeekdayOfGame();
}

int TownTables::getDayType(int day) {
    const auto row = std::ranges::find(getDaysTypeData(), day, &Day::day);
    // The result is 0 for a work day, in any letter case, and for a day that the table lacks;
    // another type gives 1. Comparing with days_.end() works because the getter returns days_
    // itself.
    return row != days_.end() && strcasecmp(row->type.c_str(), "DayTypeWork") != 0 ? 1 : 0;
}

float TownTables::getTimesOfTimeType(const std::string& timeType) {
    return rowWith(getTimesData(), &TimeOfDay::timeType, timeType).time;
}

int TownTables::getUnlockGameMainLevel(int no) {
    return rowWith(getGameTypeData(), &GameType::no, no).unlockMainLevel;
}

int TownTables::getUpgradeExp(int level) {
    // The cost of leaving a level stands in the row of the next one: level 4 reads row 5. Past the
    // last row it is 0.
    return rowWith(getUpgradeInfoData(), &Upgrade::mainLevel, level + 1).needExps;
}

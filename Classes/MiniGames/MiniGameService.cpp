/*
 * Keeps the arcade's shared state and its stored progress. A target play begins by setting a
 * request, which by its presence switches the mode, and then pushes the tips page; the request's
 * callback clears it again. Level and medal tables are read from CSV files on first use and kept
 * in the instance. Medal levels, pictures and percentages are all derived from one stored
 * experience number per game.
 */
#include "MiniGames/MiniGameService.h"

#include "MiniGames/Common/Pieces.h"
#include "MiniGames/MiniGameData.h"
#include "MiniGames/MiniGameReminder.h"
#include "Progress/GameDiamondService.h"

using namespace engine;

namespace {

const Stored<int> kGold{"PROJECT_GAME_GOLD"};

bool paysDiamonds() {
    return MiniGameData::getInstance()->isCalculationType(CalculationType::Diamonds);
}

Stored<int> medalExp(int id) {
    return {format("game%dnowexp", id)};
}

// A negative stored value counts as 0, so the first threshold, 0, is always met. The medal level
// is therefore at least 1, and level - 1 is a valid index.
int experienceOf(int id) {
    return std::max(medalExp(id).get(), 0);
}

/// A table whose records are three numbers.
template <class Record>
std::vector<Record> readRecords(const char* file, const char* first, const char* second, const char* third) {
    std::vector<Record> records;
    for (const MiniGame::Row& row : MiniGame::CSV::parser(file, {first, second, third})) {
        // The braces fill the record in the order of its fields, so callers must name the columns
        // in that same order.
        records.push_back({row.at(first).asInt(), row.at(second).asInt(), row.at(third).asInt()});
    }
    return records;
}

}  // namespace

int MiniGameService::getIntegerForKey(const std::string& key, int fallback) const {
    return settings().getInt(key, fallback);
}

bool MiniGameService::getBoolForKey(const std::string& key, bool fallback) const {
    return settings().getBool(key, fallback);
}

float MiniGameService::getFloatForKey(const std::string& key, float fallback) const {
    return settings().getFloat(key, fallback);
}

void MiniGameService::setIntegerForKey(const std::string& key, int value) {
    Stored<int>{key}.set(value);
}

void MiniGameService::setBoolForKey(const std::string& key, bool value) {
    Stored<bool>{key}.set(value);
}

void MiniGameService::setFloatForKey(const std::string& key, float value) {
    Stored<float>{key}.set(value);
}

int MiniGameService::balance() const {
    return paysDiamonds() ? GameDiamondService::getInstance()->getDiamondCount() : kGold.get();
}

void MiniGameService::addToBalance(int amount) {
    if (!paysDiamonds()) return kGold.add(amount);
    GameDiamondService::getInstance()->addDiamond(amount);
}

Ref<Scene> MiniGameService::createGameScene(int id) const {
    if (factories().contains(id)) return factories().at(id)();
    const char* planned = id == k2048Game ? "黑白快还没有加入" : id == kPianoTilesGame ? "2048还没有加入" : "";
    log::warning("mini game %d has no scene %s", id, planned);
    return nullptr;
}

void MiniGameService::playForTarget(int gameId, int target, Ref<Node> guide, std::function<void(bool)> onEnd) {
    setPropInfo(MiniGamePropInfo::create());
    propInfo_->setCallbackEvent([this, onEnd](MiniGamePropInfo*, bool reached) {
        // Cleared before onEnd runs, so an onEnd that starts another target play keeps its new
        // request. The request that is calling stays alive meanwhile, as it holds a reference to
        // itself.
        setPropInfo(nullptr);
        if (onEnd) onEnd(reached);
    });
    setTargetScore(target);
    director().pushScene(MiniGameReminder::scene(gameId, true, guide));
}

void MiniGameService::playMiniGameWithTargetMode(Ref<Node> guide, int level) {
    playForTarget(getMiniGameIdByLevel(level), getMiniGameTargetByLevel(level), guide);
}

bool MiniGameService::targetModeAndReachTheGoal(int score) {
    // Stores the answer as well as returning it, for the result to be read later. In free play it
    // is false at any score.
    return reachTarger_ = isTargetMode() && score >= targetScore_;
}

const std::vector<MiniGameLevelData>& MiniGameService::getMiniLevelInfo() {
    // An empty table counts as not yet read, so a file that gave no rows is tried again on the
    // next call.
    if (miniLevelInfo_.empty()) {
        miniLevelInfo_ = readRecords<MiniGameLevelData>("GameData/MiniLevelInfo.csv", "level", "gameId", "target");
    }
    return miniLevelInfo_;
}

MiniGameLevelData MiniGameService::levelData(int level) {
    const std::vector<MiniGameLevelData>& levels = getMiniLevelInfo();
    const int count = levels.size();
    const int half = count / 2;
    // With 20 rows, level 21 becomes 1 + 10 = 11 and level 25 becomes 15. The check on half avoids
    // a remainder by zero when the table has fewer than two rows.
    if (level > count && half > 0) level = level % half + half;
    // Found by the level column, not by position, so the rows may stand in any order.
    const auto found = std::ranges::find(levels, level, &MiniGameLevelData::level);
    return found == levels.end() ? MiniGameLevelData() : *found;
}

const std::vector<MiniGameExpData>& MiniGameService::getMiniExpData() {
    if (miniExpData_.empty()) {
        miniExpData_ =
            readRecords<MiniGameExpData>("GameData/MiniGameUpgradeInfo.csv", "modalLevel", "exp", "expTotal");
    }
    return miniExpData_;
}

std::array<int, MiniGameService::kMedalLevels> MiniGameService::medalThresholds() {
    const std::vector<MiniGameExpData>& rows = getMiniExpData();
    std::array<int, kMedalLevels> thresholds{};
    for (size_t level = 1; level < thresholds.size(); ++level) {
        // Index 0 stays 0, and row 0 gives the threshold of level 2: totals of 10, 30, 60 and 100
        // become 0, 10, 30, 60, 100. A missing row gives the largest int, which keeps its level
        // out of practical reach.
        thresholds[level] = level <= rows.size() ? rows[level - 1].expTotal : std::numeric_limits<int>::max();
    }
    return thresholds;
}

void MiniGameService::addMedalExp(int id, int exp) {
    // Adds to the clamped value, so a negative stored number is replaced as if it had been 0.
    medalExp(id).put(experienceOf(id) + exp);
}

int MiniGameService::getMedalLevle(int id, bool next) {
    const auto isReached = [exp = experienceOf(id)](int threshold) { return exp >= threshold; };
    // The level is the number of thresholds met: with 0, 10, 30, 60, 100 and an experience of 35
    // it is 3. Asking for the next gives one more, which at the best level is 6, beyond the table.
    return std::ranges::count_if(medalThresholds(), isReached) + (next ? 1 : 0);
}

Ref<Sprite> MiniGameService::createMedal(int id, bool next) {
    const int level = getMedalLevle(id, next);
    const bool hasMedal = level > 1 && level <= kMedalLevels;
    // Pictures are numbered one below the level, so level 2 shows ui_jb_1. Levels 1 and 6 have no
    // medal but still load picture 1, so that the caller gets a sprite, though a hidden one.
    const Ref<Sprite> medal = arcade::picture(format("ui_jb_%d.png", hasMedal ? level - 1 : 1));
    medal->setVisible(hasMedal);
    return medal;
}

float MiniGameService::getNowExpPercent(int id) {
    const int level = getMedalLevle(id, false);
    // The best level has no next threshold; returning here also keeps the index below inside the
    // array.
    if (level == kMedalLevels) return level;
    const auto thresholds = medalThresholds();
    const float gained = experienceOf(id) - thresholds[level - 1];
    // With thresholds 0, 10, 30, 60, 100 and an experience of 35, level 3 has gained 5 of 30,
    // which gives about 3.17. The gain is a float, so the division keeps its fraction.
    return level + std::abs(gained / (thresholds[level] - thresholds[level - 1]));
}

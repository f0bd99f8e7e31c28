/*
 * Keeps the player's progress as separate stored settings and lays the rules for moving on over
 * them. Within a place `setSubLevelUp` counts finished activities, `setMainLevelUp` moves on to
 * the next place, and `setDayPass` starts the next day. `put` writes without flushing while `set`
 * flushes, so `setSubLevel` and `setNurseSuit` can write several values and let the last step
 * carry them along. Place numbers read from storage are clamped before they index a table. A few
 * values that one scene hands to the next live in plain members instead.
 */
#include "Progress/GameDataService.h"

#include <numeric>

#include "AppShell/GameAnalyticsService.h"
#include "Progress/GameDayService.h"
#include "Progress/Stored.h"

namespace {

// Each handle names a setting and, where given, the value it has before anything is stored. They
// can be constants because the value itself lives in the settings. Days count from 1, which
// `getMiniGameLevel` relies on.
const Stored<int> kDay{"CurrentDay", 1};
const Stored<int> kMainLevel{"CurrentMainLevel"};
const Stored<bool> kMainLevelDirty{"MainLevelDirty", true};
const Stored<int> kPlace{"CurrentPlace"};
// Used through `of(place)`, as are the next three, so that each place has its own value.
const Stored<int> kSubLevel{"SubLevel"};
const Stored<bool> kSubLevelDirty{"SubLevelDirty"};
const Stored<bool> kSubLevelUnlock{"SubLevelUnlock"};
const Stored<bool> kNewMiniGame{"NewMiniGame"};
const Stored<int> kUpgradeScene{"UpgradeSceneIndex", 5};
const Stored<int> kEnterPlace{"EnterPlace"};
const Stored<int> kEnterStage{"EnterStage"};
const Stored<int> kGameIndex{"CurrentGameIndex"};
const Stored<int> kUserLevel{"UserLevel", 1};
const Stored<int> kLevel{"CurrentLevel", 1};
const Stored<int> kExperience{"CurrentExp", 1};
const Stored<int> kEnterTimes{"EnterTimes"};
const Stored<bool> kTodayEnter{"TodayEnter"};
const Stored<bool> kAllTools{"PharmacyAllTool"};
const Stored<bool> kPlayMusic{"IsPlayMusic", true};

// Reading and writing the outfit both walk this table, so a new piece needs a field in NurseSuit
// and one row here.
const std::pair<Stored<std::string>, std::string NurseSuit::*> kNurseSuit[] = {
    {{"NurseCloth"}, &NurseSuit::cloth},
    {{"NurseSkirt"}, &NurseSuit::skirt},
    {{"NurseRightSleeve"}, &NurseSuit::rightSleeve},
    {{"NurseLeftSleeve"}, &NurseSuit::leftSleeve},
    {{"NurseHat"}, &NurseSuit::hat},
};

// By place.
constexpr const char* kPlaceCodes[] = {"HND", "WPL", "SHP", "PRK", "PHS", "HOM"};
// The counts add up to `kMiniGamesPerDay`, 5 + 1 + 2 = 8. If the two disagree, the rows of
// neighbouring days overlap or leave gaps.
constexpr int miniGameCount[] = {0, 5, 1, 2, 0, 0};
constexpr int kMiniGamesPerDay = 8;

// Builds a key for each item, such as "PharmacyTool7" for id 7; "PharmacyAllTool" is a separate
// setting.
Stored<bool> toolUnlocked(int id) {
    return {"PharmacyTool" + std::to_string(id)};
}

// Brings a stored number into 0 to 5, so that -1 becomes the first place and 9 the last, and the
// result can index `kPlaceCodes`.
GameDataService::SCENE nearestPlace(int number) {
    return GameDataService::SCENE(std::clamp(number, 0, GameDataService::kPlaceCount - 1));
}

}  // namespace

int GameDataService::getCurrentDay() const {
    return kDay.get();
}

void GameDataService::setCurrentDay(int day) {
    kDay.set(day);
    GameDayService::getInstance()->reset();
}

void GameDataService::setDayPass() {
    // Cleared before the day changes, so the new day begins as not yet entered.
    setTodayEnter(false);
    setCurrentDay(getCurrentDay() + 1);
}

int GameDataService::getCurrentMainLevel() const {
    return kMainLevel.get();
}

void GameDataService::setMainLevel(int level) {
    // The flag goes first, so that the level's flush takes it along: written after, it stayed unflushed, and a kill
    // before the next flush lost it, so that the map never showed the place just reached.
    setMainLevelDirty(true);
    kMainLevel.set(level);
}

void GameDataService::setMainLevelUp(int level) {
    // The argument only decides whether to move; the step is always one. With 2 reached, a call
    // with 4 leads to 3, and a call with 1 changes nothing.
    if (level >= getCurrentMainLevel()) setMainLevel(getCurrentMainLevel() + 1);
}

bool GameDataService::isMainLevelDirty() const {
    return kMainLevelDirty.get();
}

void GameDataService::setMainLevelDirty(bool dirty) {
    kMainLevelDirty.put(dirty);
}

GameDataService::SCENE GameDataService::getCurrentPlace() const {
    return nearestPlace(kPlace.get());
}

void GameDataService::setCurrentPlace(SCENE place) {
    kPlace.set(place);
}

int GameDataService::getCurrentSubLevel(SCENE place) const {
    return kSubLevel.of(place).get();
}

// The level is written first because `setSubLevelUnlock` compares against the current one. The new
// next activity starts out locked, even if the previous one had been opened by a reward.
void GameDataService::setSubLevel(SCENE place, int level) {
    kSubLevel.of(place).put(level);
    setSubLevelUnlock(place, false);
    setSubLevelDirty(place, true);
}

void GameDataService::setSubLevelUp(SCENE place, int activity) {
    // Replaying a passed activity ends here, so it raises neither the place's count nor the user
    // level. With 2 finished, activities 0 and 1 are replays and activity 2 moves the count to 3.
    if (activity < getCurrentSubLevel(place)) return;
    setNewMiniGame(place, true);
    setSubLevel(place, getCurrentSubLevel(place) + 1);
    setUserLevelUp();
}

void GameDataService::resetAllSubLevel() {
    for (int place = 0; place < kPlaceCount; ++place) setSubLevel(SCENE(place), 0);
}

bool GameDataService::isSubLevelDirty(SCENE place) const {
    // A reset to 0 also sets the dirty flag, but the level test keeps it from being reported as
    // progress to show.
    return getCurrentSubLevel(place) != 0 && kSubLevelDirty.of(place).get();
}

void GameDataService::setSubLevelDirty(SCENE place, bool dirty) {
    kSubLevelDirty.of(place).set(dirty);
}

bool GameDataService::isSubLevelUnlock(SCENE place, int activity) const {
    // The stored flag matters only from the current level upwards. With 2 passed, activities 0 and
    // 1 are open, and the flag decides for 2.
    return activity == 0 || activity < getCurrentSubLevel(place) || kSubLevelUnlock.of(place).get();
}

void GameDataService::setSubLevelUnlock(SCENE place, bool unlocked) {
    // Skips the write when the next activity already is as asked. At level 0 it always counts as
    // open, so `true` is not stored there, while `false` is.
    if (unlocked != isSubLevelUnlock(place, getCurrentSubLevel(place))) kSubLevelUnlock.of(place).set(unlocked);
}

bool GameDataService::hasNewMiniGame(SCENE place) const {
    return kNewMiniGame.of(place).get();
}

void GameDataService::setNewMiniGame(SCENE place, bool isNew) {
    kNewMiniGame.of(place).set(isNew);
}

GameDataService::AllRoomScene GameDataService::getUpgradeSceneIndex() const {
    return kUpgradeScene.get();
}

void GameDataService::setUpgradeSceneIndex(AllRoomScene room) {
    // Marks the place where the map's figure stands, which need not be the main level reached.
    setNewMiniGame(getCurrentPlace(), true);
    kUpgradeScene.set(room);
}

int GameDataService::getMiniGameLevel(SCENE place, int slot) const {
    // Adds up the games of the places before this one. Day 3, shop, slot 0 gives 2 * 8 + 5 + 0 =
    // 21. The `min` keeps the sum within the table when the place is 6.
    const int earlierToday = std::accumulate(miniGameCount, miniGameCount + std::min<int>(place, kPlaceCount), 0);
    return (getCurrentDay() - 1) * kMiniGamesPerDay + earlierToday + slot;
}

int GameDataService::getMiniGameLevel() const {
    // The upper bound is 6, not 5, because the main level passes the last place once that is
    // finished; then all eight of the day's games lie behind.
    const auto place = SCENE(std::clamp(getCurrentMainLevel(), 0, kPlaceCount));
    return getMiniGameLevel(place, getCurrentSubLevel(place));
}

int GameDataService::getEnterPlace() const {
    return kEnterPlace.get();
}

void GameDataService::setEnterPlace(int place) {
    kEnterPlace.set(place);
}

int GameDataService::getEnterStage() const {
    return kEnterStage.get();
}

void GameDataService::setEnterStage(int stage) {
    kEnterStage.set(stage);
}

int GameDataService::getCurrentGameIndex() const {
    return kGameIndex.get();
}

void GameDataService::setCurrentGameIndex(int index) {
    kGameIndex.set(index);
}

std::string GameDataService::gameID(char kind) const {
    const SCENE place = nearestPlace(getEnterPlace());
    // On day 3, place 1, stage 0 and kind 'M' this gives "Day03_1WPL_S1_M". The stage is counted
    // from 1 in the text, and the day stops at 99 to keep its two digits.
    return engine::format("Day%02d_%d%s_S%d_%c", std::min(getCurrentDay(), 99), place, kPlaceCodes[place],
                          getEnterStage() + 1, kind);
}

// A separate count from `getCurrentLevel`, which experience raises; the new value is also reported
// to the analytics.
void GameDataService::setUserLevelUp() {
    kUserLevel.add(1);
    GameAnalyticsService::getInstance()->setUserLevel(kUserLevel.get());
}

int GameDataService::getCurrentLevel() const {
    return kLevel.get();
}

void GameDataService::setCurrentLevel(int level) {
    kLevel.set(std::min(level, highestLevel()));
}

int GameDataService::getCurrentExp() const {
    return kExperience.get();
}

void GameDataService::addExp(int amount) {
    int level = getCurrentLevel();
    // At the highest level further experience is not collected.
    if (level >= highestLevel()) return;
    int experience = getCurrentExp() + amount;
    // One gain can pass several levels, each taking its cost. If levels 1 and 2 cost 10 and 20,
    // then 5 held plus 28 gained is 33, which leaves 23 at level 2 and 3 at level 3. The level
    // test comes first, so no cost is looked up for the highest level.
    for (; level < highestLevel() && experience >= getUpgradeExp(level); ++level) experience -= getUpgradeExp(level);
    kExperience.put(experience);
    setCurrentLevel(level);
}

int GameDataService::getEnterTimes() const {
    return kEnterTimes.get();
}

void GameDataService::setIncreaseEnterTimes() {
    kEnterTimes.add(1);
}

bool GameDataService::getTodayEnter() const {
    return kTodayEnter.get();
}

void GameDataService::setTodayEnter(bool entered) {
    kTodayEnter.set(entered);
}

NurseSuit GameDataService::getNurseSuit() const {
    NurseSuit suit;
    for (const auto& [stored, piece] : kNurseSuit) suit.*piece = stored.get();
    return suit;
}

void GameDataService::setNurseSuit(const NurseSuit& suit) {
    for (const auto& [stored, piece] : kNurseSuit) stored.put(suit.*piece);
    // The five pieces are written unflushed and saved together by this one flush.
    engine::settings().flush();
}

bool GameDataService::isAllToolLock() const {
    return kAllTools.get();
}

void GameDataService::setAllToolLock(bool locked) {
    kAllTools.set(locked);
}

bool GameDataService::isToolUnlock(int id) const {
    // Looks at the item's own setting only; the flag behind `isAllToolLock` is not consulted.
    return toolUnlocked(id).get();
}

void GameDataService::setToolUnlock(int id, bool unlocked) {
    toolUnlocked(id).set(unlocked);
}

void GameDataService::setUnlockToolNum(const std::vector<int>& ids, bool unlocked) {
    for (const int id : ids) setToolUnlock(id, unlocked);
}

std::vector<int> GameDataService::getlockToolNum(const std::vector<int>& ids) const {
    // Works on a copy, so the caller's list stays as it is; the order and any repeated ids are
    // kept.
    std::vector<int> locked = ids;
    std::erase_if(locked, [this](int id) { return isToolUnlock(id); });
    return locked;
}

bool GameDataService::getIsPlayMusic() const {
    return kPlayMusic.get();
}

void GameDataService::setIsPlayMusic(bool on) {
    kPlayMusic.set(on);
}

void GameDataService::setPlierTexture(int type, const std::string& first, const std::string& second) {
    if (type != 1 && type != 2) return;
    // Type 1 fills entries 0 and 1, type 2 entries 2 and 3. The check above keeps other types from
    // reaching outside the array.
    plierTextures_[2 * type - 2] = first;
    plierTextures_[2 * type - 1] = second;
}

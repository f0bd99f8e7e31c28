/*
 * Fills the catalogue by laying table rows over built-in records, and turns scores into rewards.
 * initGame() starts again from the built-in games, sorts the rows by their order and applies them
 * one by one, so the list of visible games comes out in that order. The rewards read the setting
 * stored by the same call, through the singleton. The player's arcade level is stored apart from
 * the catalogue and survives a refill.
 */
#include "MiniGames/MiniGameData.h"

#include "Engine/Engine.h"
#include "Progress/Stored.h"

using namespace engine;

namespace {

const Stored<int> kCurrentLevel{"MiniGameData#CurrentLevel", 1};
constexpr int kDefaultTargetScore = 10;

const std::map<int, MiniGameBean> kBuiltInGames = {
    {kFindDiffGame, {"GAME_ONE_HIGHSCORE", "FindDiff"}},
    {kCardMemoryGame, {"GAME_TWO_HIGHSCORE", "TurnCards"}},
    {kSortingGame, {"GAME_THREE_HIGHSCORE", "Sort"}},
    {kWhackBooGame, {"GAME_FOUR_HIGHSCORE", "PlayingHamster"}},
    {kJumpGame, {"GAME_FIVE_HIGHSCORE", "Jump"}},
    {kBirdFlyGame, {"GAME_SIX_HIGHSCORE", "Birds"}},
    {kFishingGame, {"GAME_FISHING_HIGHSCORE", "Fishing"}},
    {kBreakOutGame, {"GAME_HITBRICK_HIGHSCORE", "Brick"}},
    {k2048Game, {"GAME_2048_HIGHSCORE", "2048"}},
    {kPianoTilesGame, {"GAME_PIANOTILES_HIGHSCORE", "BlackWhite"}},
    {kJumpLadderGame, {"GAME_JUMPLADDER_HIGHSCORE", "Stairs"}},
    {kParkourGame, {"GAME_PARKOUR_HIGHSCORE", "Parkour"}},
};

// Pairs a column's name with the setter it feeds, so a further whole-number column needs just one
// more entry in the table below.
struct NumberColumn {
    const char* name;
    void (MiniGameBean::*set)(int);
};

/// Of two columns for one field, the later wins.
constexpr NumberColumn kNumberColumns[] = {
    {"needLevel", &MiniGameBean::setNeedLevel},
    {"maxDiamond", &MiniGameBean::setMaxDiamond},
    {"maxBonus", &MiniGameBean::setMaxDiamond},
    {"maxGold", &MiniGameBean::setMaxGold},
    {"targetScore", &MiniGameBean::setTargetScore},
    {"firstRewardBonus", &MiniGameBean::setFirstRewardMoney},
    {"firstExBonus", &MiniGameBean::setFirstRewardMoney},
    {"firstRewardTarget", &MiniGameBean::setFirstTargetScore},
    {"maxScore", &MiniGameBean::setMaxScore},
};

}  // namespace

int MiniGameBean::getMaxMoney() const {
    return MiniGameData::getInstance()->isCalculationType(CalculationType::Diamonds) ? maxDiamond_ : maxGold_;
}

int MiniGameBean::rewardFor(int score) const {
    // A game can end below 0 (the whack game's bombs), whose share would take diamonds away; and a table without
    // "maxScore" would divide 0 by 0. Neither earns anything.
    if (score <= 0) return 0;
    if (score > maxScore_) return getMaxMoney();
    // Divides as float, since whole numbers would give 0 for most shares. With a full reward of 30
    // at a score of 40, a score of 25 earns 18.75, cut to 18.
    return static_cast<int>(static_cast<float>(getMaxMoney()) / maxScore_ * score);
}

void MiniGameData::initGame(const std::string& file, MiniGameSetting setting) {
    initGame(MiniGame::CSV::parser(file, {"gameId", "order"}), setting);
}

void MiniGameData::initGame(MiniGame::Table rows, MiniGameSetting setting) {
    setting_ = setting;
    games_ = kBuiltInGames;
    sortList_.clear();
    // A stable sort keeps rows of equal order as the table has them. The rows are a copy, so the
    // caller's table is not rearranged.
    std::ranges::stable_sort(rows, {},
                             [](const MiniGame::Row& row) { return MiniGame::valueAt(row, "order").asInt(); });
    for (const MiniGame::Row& row : rows) applyRow(row);
}

void MiniGameData::applyRow(const MiniGame::Row& row) {
    const int id = MiniGame::valueAt(row, "gameId").asInt();
    // Rows for ids without a built-in record are skipped, as the table cannot supply a storage key
    // or track name.
    if (!games_.contains(id)) return;
    MiniGameBean& game = games_[id];
    game.setID(id);
    // The default goes in before the columns, so that a targetScore in the row can replace it.
    game.setTargetScore(kDefaultTargetScore);
    for (const auto& [name, set] : kNumberColumns) {
        if (row.contains(name)) (game.*set)(MiniGame::valueAt(row, name).asInt());
    }
    // A factor below 1 is ignored, so the day's first reward is never made smaller by it.
    if (const float factor = MiniGame::valueAt(row, "dayFirstRewardDivided").asFloat(); factor >= 1) {
        game.setDayFirstRewardDivided(factor);
    }
    // A row without this column still sets the game's numbers but does not list the game.
    if (!row.contains("visible")) return;
    game.setVisible(MiniGame::valueAt(row, "visible").asInt() == 1);
    if (game.getVisible()) sortList_.push_back(id);
}

MiniGameBean MiniGameData::getMiniGameByID(int id) const {
    // Returns a copy, so setters called on the result leave the catalogue as it is.
    return games_.contains(id) ? games_.at(id) : MiniGameBean();
}

int MiniGameData::getCurrentLevel() const {
    return kCurrentLevel.get();
}

void MiniGameData::setCurrentLevel(int level) {
    kCurrentLevel.set(level);
}

#include "MiniGames/Common/MiniGameRecords.h"

#include "Engine/Engine.h"
#include "MiniGames/MiniGameData.h"

using namespace engine;

namespace {

constexpr const char* kFirstReward = "_FIRST_REWARD";
constexpr const char* kFirstDay = "_FIRST_DAY";

/// Having no leading zeros, these numbers do not rise with the date (30 September 2026 gives 126830, 1 October 12691),
/// so "below today's" would withhold the first-of-day bonus for days or months after a new month or year: they are
/// compared for equality.
int dayNumber() {
    const std::tm today = Clock::localTime();
    return MiniGame::Value(format("%d%d%d", today.tm_year, today.tm_mon, today.tm_mday)).asInt();
}

}  // namespace

MiniGameRecords::MiniGameRecords(int gameId) : game_(MiniGameData::getInstance()->getMiniGameByID(gameId)) {}

void MiniGameRecords::offerScore(int score) {
    if (score > bestScore()) stored<int>("").set(score);
}

bool MiniGameRecords::isFirstRewardDue() const {
    return MiniGameData::getInstance()->getSetting().firstReward && !stored<bool>(kFirstReward).get();
}

bool MiniGameRecords::isDayRewardDue() const {
    return MiniGameData::getInstance()->getSetting().dayFirstReward && stored<int>(kFirstDay).get() != dayNumber();
}

int MiniGameRecords::countPlay(int score, int reward) {
    stored<int>("_PLAY_NUM").add(1);
    if (isFirstRewardDue() && score >= game_.getFirstTargetScore() && reward > 0) {
        stored<bool>(kFirstReward).set(true);
        return reward + game_.getFirstRewardMoney();
    }
    if (!isDayRewardDue()) return reward;
    stored<int>(kFirstDay).set(dayNumber());
    return static_cast<int>(reward * game_.getDayFirstRewardDivided());
}

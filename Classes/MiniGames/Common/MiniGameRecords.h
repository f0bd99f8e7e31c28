// What is stored of one game's plays, and the bonuses that depend on it.
#pragma once

#include "MiniGames/MiniGameBean.h"
#include "Progress/Stored.h"

class MiniGameRecords {
public:
    explicit MiniGameRecords(int gameId);

    int bestScore() const { return stored<int>("").get(); }
    /// Keeps the score if it beats the best.
    void offerScore(int score);
    int playCount() const { return stored<int>("_PLAY_NUM").get(); }

    bool isFirstRewardDue() const;
    bool isDayRewardDue() const;
    /// Counts a free play, and gives its reward with the one bonus that it earns, if any.
    int countPlay(int score, int reward);

private:
    template <class T>
    Stored<T> stored(const std::string& suffix) const {
        return {game_.getKey() + suffix};
    }

    MiniGameBean game_;
};

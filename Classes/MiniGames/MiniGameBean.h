// What the catalogue knows of one game.
#pragma once

class MiniGameBean {
public:
    MiniGameBean() = default;
    /// Both texts must be constants.
    MiniGameBean(const char* key, const char* trackName) : key_(key), trackName_(trackName) {}

    /// The full reward, in the arcade's currency.
    int getMaxMoney() const;
    /// The share of the full reward that a score earns.
    int rewardFor(int score) const;

    int getID() const { return id_; }
    void setID(int value) { id_ = value; }
    /// Where the best score is stored; the game's other stored keys begin with it.
    const char* getKey() const { return key_; }
    void setKey(const char* value) { key_ = value; }
    /// The mission name of a free play.
    const char* getTrackName() const { return trackName_; }
    void setTrackName(const char* value) { trackName_ = value; }
    int getTargetScore() const { return targetScore_; }
    void setTargetScore(int value) { targetScore_ = value; }
    /// The arcade level that unlocks the game while the level lock is on.
    int getNeedLevel() const { return needLevel_; }
    void setNeedLevel(int value) { needLevel_ = value; }
    int getMaxGold() const { return maxGold_; }
    void setMaxGold(int value) { maxGold_ = value; }
    int getMaxDiamond() const { return maxDiamond_; }
    void setMaxDiamond(int value) { maxDiamond_ = value; }
    /// The score that earns the full reward.
    int getMaxScore() const { return maxScore_; }
    void setMaxScore(int value) { maxScore_ = value; }
    /// The bonus of the first rewarded play, and the score that it needs.
    int getFirstRewardMoney() const { return firstRewardMoney_; }
    void setFirstRewardMoney(int value) { firstRewardMoney_ = value; }
    int getFirstTargetScore() const { return firstTargetScore_; }
    void setFirstTargetScore(int value) { firstTargetScore_ = value; }
    /// What the first reward of a day is multiplied by.
    float getDayFirstRewardDivided() const { return dayFirstRewardDivided_; }
    void setDayFirstRewardDivided(float value) { dayFirstRewardDivided_ = value; }
    bool getVisible() const { return visible_; }
    void setVisible(bool value) { visible_ = value; }

private:
    int id_ = 0;
    const char* key_ = "mini_game_undefined_key";
    const char* trackName_ = "mini_game_undefined_track_name";
    int targetScore_ = 0;
    int needLevel_ = 1;
    int maxGold_ = 0;
    int maxDiamond_ = 0;
    int maxScore_ = 0;
    int firstRewardMoney_ = 0;
    int firstTargetScore_ = 0;
    float dayFirstRewardDivided_ = 1;
    bool visible_ = false;
};

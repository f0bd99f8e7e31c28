// The arcade's table of games, and the rules by which they pay.
#pragma once

#include <string>

#include "Toolkit/Base/Singleton.h"

enum class CalculationType { Gold = 0, Diamonds = 1 };

struct MiniGameSetting {
    bool firstReward = false;
    bool dayFirstReward = false;
    CalculationType calculationType = CalculationType::Gold;
    bool levelLock = false;
};

class MiniGameData : public kb::Singleton<MiniGameData> {
public:
    void initGame(const std::string& file, MiniGameSetting setting);
    void setCurrentLevel(int level);
};

// The diamond balance, the game's one currency. Every change is stored at once.
#pragma once

#include "Progress/Stored.h"
#include "Toolkit/Base/Singleton.h"

class GameDiamondService : public kb::Singleton<GameDiamondService> {
public:
    int getDiamondCount() const { return balance_.get(); }
    void setDiamondCount(int count) { balance_.set(count); }
    /// A gain is never refused.
    bool addDiamond(int count) {
        balance_.add(count);
        return true;
    }
    /// False, and nothing changes, when the balance is short.
    bool costDiamond(int count) { return balance_.spend(count); }

    /// What a new player starts with.
    int getDefaultDiamonds() const { return balance_.fallback; }
    void setDefaultDiamonds(int count) { balance_.fallback = count; }

private:
    Stored<int> balance_{"PROJECT_GAME_DIAMOND", 20};
};

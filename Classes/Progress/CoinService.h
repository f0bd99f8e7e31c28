// The older wallet: coins, which partner rewards pay, and diamonds of its own that are not the game's.
#pragma once

#include "Engine/Scene/Events.h"
#include "Progress/Stored.h"
#include "Toolkit/Base/Singleton.h"

/// Pays the coins that a mini-game announces.
struct UpdateCoinsObj {
    /// The payload is the amount, an int.
    static void refreshCoins(const std::any& payload);
};

class CoinService : public kb::Singleton<CoinService> {
public:
    int getRemainCoins() const { return coins_.get(); }
    void setCoins(int count) { coins_.set(count); }
    void addCoins(int count) { coins_.add(count); }
    /// False, and nothing changes, when the balance is short; likewise `useDiamonds`.
    bool useCoins(int count) { return coins_.spend(count); }

    int getRemainDiamonds() const { return diamonds_.get(); }
    void setDiamonds(int count) { diamonds_.set(count); }
    void addDiamonds(int count) { diamonds_.add(count); }
    bool useDiamonds(int count) { return diamonds_.spend(count); }

    void startCoinsUpdateListenser();
    void stopCoinsUpdateListenser() { subscription_.reset(); }
    float getMiniCoinsToGameCoinsConvertValue() const { return 1; }

private:
    Stored<int> coins_{"RemainCoins"};
    Stored<int> diamonds_{"RemainDiamonds"};
    engine::Subscription subscription_;
};

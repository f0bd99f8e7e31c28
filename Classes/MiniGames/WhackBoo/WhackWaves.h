// Decides what each wave of the whack game holds. The mix changes over six bands of playing time, and each band has
// its own quotas of special items.
#pragma once

#include <vector>

#include "MiniGames/WhackBoo/MiniGameWhackItem.h"

/// So many items of each kind.
struct WhackMix {
    int normal = 0;
    int doubled = 0;
    int shielded = 0;
    int time = 0;
    int bomb = 0;

    bool operator==(const WhackMix&) const = default;
};

class WhackWaves {
public:
    /// The items of the next wave, which may be none.
    std::vector<whackType> next(int elapsedSeconds);

private:
    void updateCurrentStep(int band);

    int band_ = -1;
    int wavesInBand_ = 0;
    WhackMix quota_;
    WhackMix used_;
};

// The boy in his car.
#pragma once

#include "Engine/Skeleton/Skeleton.h"
#include "MiniGames/Parkour/Rider.h"

// A Rider drawn by a skeleton that init adds as its child, so init must succeed before any show.
class MiniHeroSprite : public Rider {
public:
    MiniHeroSprite();
    bool init() override;

private:
    void show(HeroActions action) override;
    std::string animationOf(HeroActions action) const;
    void showWreck();

    engine::Skeleton* car_ = nullptr;
};

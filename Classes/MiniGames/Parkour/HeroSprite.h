// The girl on her hover-board.
#pragma once

#include "MiniGames/Parkour/Rider.h"

// Supplies a Rider's set-up and the display of its actions, and shares ownership of one Timeline.
class HeroSprite : public Rider {
public:
    HeroSprite();
    bool init() override;

private:
    void show(HeroActions action) override;
    void onFrameEvent();

    engine::Ref<engine::Timeline> timeline_;
};

// The flying game: hold a finger down to keep the bird up. The score is the distance. When the time is up or the
// target is reached the finger stops working, and the game ends only once the bird has come down.
#pragma once

#include "MiniGames/BirdFly/BirdFlyGameLayer.h"
#include "MiniGames/BirdFly/BirdFlyScenery.h"
#include "MiniGames/Common/MiniGameLayer.h"

class MiniGameBirdFlyScene : public MiniGameLayer {
public:
    MiniGameBirdFlyScene();
    static engine::Ref<engine::Scene> scene();

    void goStart() override;
    void update(float) override;

protected:
    void setUp() override;
    void playFrame() override;

private:
    void collect(const BirdFlyElement& element);
    void GameTimeUpdate();

    BirdFlyScenery* scenery_ = nullptr;
    BirdFlyGameLayer* level_ = nullptr;
};

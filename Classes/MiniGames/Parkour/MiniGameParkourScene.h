// The race as an arcade game: a car on a flat road, with the arcade's count-down, top bar and result page.
// The arcade does not list it, and it pays nothing.
#pragma once

#include "MiniGames/Common/MiniGameCommomBgLayer.h"
#include "MiniGames/Common/MiniGameOverlays.h"
#include "MiniGames/Parkour/RaceWorld.h"

class MiniGameParkourScene : public MiniGameBaseLayer,
                             public MiniGameTapLayerFinishedDelegate,
                             public MiniGameGameOverDelegate,
                             public MiniGameCountDownFinishedDelegate {
public:
    static engine::Ref<engine::Scene> scene();
    bool init() override;

    int getGameScore() const { return score_; }
    void goStart() override { world_->start(); }
    void ToResult() override;
    void update(float) override;

private:
    void onEnter() override;
    void addTopBar();
    void GameOver();

    RaceWorld* world_ = nullptr;
    MiniGameCommomBgLayer* topBar_ = nullptr;
    int score_ = 0;
};

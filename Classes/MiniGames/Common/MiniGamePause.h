// The page that is pushed over a game to pause it: resume, restart or quit.
#pragma once

#include "MiniGames/Common/MiniGameBaseLayer.h"
#include "MiniGames/MiniGameService.h"

class MiniGamePause : public MiniGameBaseLayer {
public:
    /// Restart opens the service's current game, unless `ownGame` makes another.
    static engine::Ref<engine::Scene> scene(MiniGameService::SceneFactory ownGame = {});
    bool init() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    float addTitleBar();
    void closePause();
    void Restart();
    void Quit();

    int gameId_ = 0;
    MiniGameService::SceneFactory ownGame_;
};

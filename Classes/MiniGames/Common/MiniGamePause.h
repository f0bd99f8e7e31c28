// The page that is pushed over a game to pause it: resume, restart or quit.
#pragma once

#include "MiniGames/Common/MiniGameBaseLayer.h"

class MiniGamePause : public MiniGameBaseLayer {
public:
    static engine::Ref<engine::Scene> scene();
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
};

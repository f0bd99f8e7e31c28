// The jump game: steer the bunny from sweet to sweet. The score is the greatest height, and a long fall is the end.
#pragma once

#include "MiniGames/Common/MiniGameLayer.h"
#include "MiniGames/Jump/JumpGameLayer.h"

class MiniGameJumpScene : public MiniGameLayer {
public:
    MiniGameJumpScene();
    static engine::Ref<engine::Scene> scene();

    void goStart() override;
    void update(float seconds) override;

protected:
    void setUp() override;
    void playFrame() override;
    bool isFinished() const override;

private:
    JumpGameLayer* level_ = nullptr;
};

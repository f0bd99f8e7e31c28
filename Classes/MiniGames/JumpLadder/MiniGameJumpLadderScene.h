// The stairs game: two buttons jump one or two steps up a staircase of clouds, for as many points. Mind the bombs.
#pragma once

#include <deque>

#include "MiniGames/Common/MiniGameLayer.h"
#include "MiniGames/JumpLadder/LadderProp.h"

class MiniGameJumpLadderScene : public MiniGameLayer {
public:
    MiniGameJumpLadderScene();
    static engine::Ref<engine::Scene> scene();

protected:
    void setUp() override;
    void playFrame() override { hitBombProcess(); }

private:
    void initDaojuBeijing();
    engine::Sprite* addSkyProp();
    void InitPropArray();
    void addStep(LadderProp::Load load);
    void addButtons();
    void enableButtons(bool enabled);

    void oneGridItemClick() { jump(1); }
    void twoGridItemClick() { jump(2); }
    void jump(int steps);
    void moveBg(int steps);
    void ChangePropArray(int newSteps, const engine::Action& slide);
    void updateBeiJingDaoju();
    void addPropActor();
    void land(int steps);
    void dropPassedStep();
    void propBombRunAction();
    void hitBombProcess();

    engine::Layer* stage_ = nullptr;
    /// Null once it has scrolled away.
    engine::Sprite* midGround_ = nullptr;
    std::deque<engine::Sprite*> skyProps_;
    /// The lowest first.
    std::deque<LadderProp*> steps_;
    engine::Sprite* runner_ = nullptr;
    std::vector<engine::Ref<engine::MenuItem>> buttons_;
    int runnerStep_ = 0;
    int stepsSinceBomb_ = 0;
    bool isFirstJump_ = true;
    bool isBlownUp_ = false;
    int bombFrames_ = 0;
};

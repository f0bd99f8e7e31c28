// The brick game: drag the paddle to keep the ball in play. Each brick is a point, and some drop a ball or a rocket.
#pragma once

#include "MiniGames/BreakOut/BreakOutPieces.h"
#include "MiniGames/Common/MiniGameLayer.h"

class MiniGameBreakOutScene : public MiniGameLayer {
public:
    MiniGameBreakOutScene();
    static engine::Ref<engine::Scene> scene();

protected:
    void setUp() override;
    void playFrame() override;
    bool isFinished() const override { return balls_.empty() || bricks_.empty(); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

private:
    void InitBrickMatrix();
    void addWalls();
    void AddBallToScene();

    void moveBalls();
    void moveProps();
    void checkBrick(breakout::Brick& brick);
    bool HitRockrt(const breakout::Brick& brick) const;
    void CreateProp(const breakout::Brick& brick);

    /// From the floor to the ceiling, between the side walls.
    engine::Rect field_;
    breakout::Plate* paddle_ = nullptr;
    std::vector<engine::Ref<breakout::Ball>> balls_;
    int ballsAdded_ = 0;
    std::vector<engine::Ref<breakout::Brick>> bricks_;
    breakout::PropElement* ballProp_ = nullptr;
    breakout::PropElement* rocketProp_ = nullptr;
    /// Null while there is none.
    breakout::Rocket* rocket_ = nullptr;
};

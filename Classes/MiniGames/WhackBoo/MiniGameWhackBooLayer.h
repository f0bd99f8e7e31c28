// The whack game: coins pop out of nine pots, and are tapped before they sink. Clocks add time and bombs take it.
#pragma once

#include "MiniGames/Common/MiniGameLayer.h"
#include "MiniGames/WhackBoo/WhackWaves.h"

class MiniGameWhackBooLayer : public MiniGameLayer {
public:
    MiniGameWhackBooLayer();
    static engine::Ref<engine::Scene> scene();

protected:
    void setUp() override;
    bool isFinished() const override { return secondsLeft() <= 0; }

private:
    void initAllCardItem();
    void addHole(engine::Vec2 place);
    void updateTime();
    void createWhack();
    void initWhackType(whackType kind);
    void selectCardItemMenuCallFunc(MiniGameWhackItem& item);

    std::vector<MiniGameWhackItem*> items_;
    WhackWaves waves_;
    /// Time played, whatever was added to the clock.
    int elapsedSeconds_ = 0;
};

// The bar across the top of a game: the clock, the score, the pause button and, in target mode, the target.
#pragma once

#include "MiniGames/Common/MiniGameBaseLayer.h"
#include "MiniGames/Common/MiniGameImageLabelSprite.h"
#include "MiniGames/MiniGameService.h"

class MiniGameCommomBgLayer : public MiniGameBaseLayer {
public:
    static engine::Ref<MiniGameCommomBgLayer> creatUILayer(bool showClock, int seconds);

    /// Gives the bar what to show from its next frame on. A negative number leaves the old digits.
    void getScoreAndTimer(int seconds, int score);
    void Pause();
    /// Tells the pause page how to restart a game that the service cannot make.
    void setOwnGame(MiniGameService::SceneFactory scene) { ownGame_ = std::move(scene); }
    /// Set by the pause button, which also stops all sounds; a game that restarts its own clears it.
    bool isPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

    // These are null without a clock. The level picture lies hidden in the clock's place.
    engine::Sprite* getClock() const { return clock_; }
    engine::Sprite* getLevel() const { return level_; }
    MiniGameImageLabelSprite* getTimeLable() const { return timeLabel_; }

    void update(float) override;

private:
    void addBannerFiller();
    void addClock();
    void addScore();
    void addTarget(float barHeight);
    float rowHeight(float share) const;

    engine::Layer* top_ = nullptr;
    engine::Sprite* clock_ = nullptr;
    engine::Sprite* level_ = nullptr;
    MiniGameImageLabelSprite* timeLabel_ = nullptr;
    MiniGameImageLabelSprite* scoreLabel_ = nullptr;
    MiniGameService::SceneFactory ownGame_;
    float adHeight_ = 0;
    /// The clock ticks for each second below this.
    int lastTicked_ = 11;
    int seconds_ = 0;
    int score_ = 0;
    bool paused_ = false;
};

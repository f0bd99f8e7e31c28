// The sky that the bird flies through: the bird, the finger that lifts it, and what comes towards it.
#pragma once

#include "MiniGames/BirdFly/Bird.h"
#include "MiniGames/BirdFly/BirdFlyElement.h"

class BirdFlyGameLayer : public engine::Layer {
public:
    /// Hears of each heart or balloon that the bird takes.
    using Collector = std::function<void(const BirdFlyElement&)>;

    static engine::Ref<BirdFlyGameLayer> createLevel(Collector collect);
    static engine::Size worldSize();

    Bird& bird() const { return *bird_; }
    void start();
    void playFrame();
    /// From now on the finger does nothing.
    void loseControl() { touchAllowed_ = touching_ = false; }
    /// How far the bird has come since the start.
    float distance() const { return bird_->position().x - startOffset_; }

protected:
    bool onTouchBegan(const engine::Touch&) override { return touching_ = touchAllowed_; }
    void onTouchEnded(const engine::Touch&) override { touching_ = false; }
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    void loadLevel();
    void CreatWhiteBalloon_BlackBalloon();
    void pass(BirdFlyElement& element);
    void meet(BirdFlyElement& element);

    Collector collect_;
    Bird* bird_ = nullptr;
    std::vector<engine::Ref<BirdFlyElement>> elements_;
    float startOffset_ = 0;
    float nextSpawnX_ = 0;
    bool touching_ = false;
    bool touchAllowed_ = true;
};

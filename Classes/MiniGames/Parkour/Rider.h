// Whoever travels the road: three lanes, queued turns, three bumps' worth of blood, the magnet and the sounds.
// A derived class brings the figure, gives the rider its size and acts out what happens.
#pragma once

#include <deque>

#include "Engine/Engine.h"
#include "MiniGames/Parkour/RaceRules.h"
#include "Toolkit/Base/SoundManager.h"

/// An action's number is also the tag of the move that it starts.
enum class HeroActions { Wait, Run, SpeedUp, SlowDown, TurnLeft, TurnRight, Crash, BumpLeft, BumpRight, Coin, Magnet };

class Rider : public engine::Sprite {
public:
    static constexpr int kFullBlood = 3;
    static constexpr int kLeftLane = 1;
    static constexpr int kMiddleLane = 2;
    static constexpr int kRightLane = 3;

    const RaceRules& rules() const { return rules_; }
    /// The run ends at 0 or less.
    int getBlood() const { return blood_; }
    /// The lane, which changes as a turn starts.
    int getRoadId() const { return lane_; }
    /// Whether the magnet is on.
    bool getSuperCar() const { return magnet_; }
    /// The width of a lane.
    void setMoveDistance(float distance) { moveDistance_ = distance; }
    void setOnCoin(std::function<void()> onCoin) { onCoin_ = std::move(onCoin); }

    /// Waits, unhurt, in the middle lane. Placing it there is up to its parent.
    void restart();
    void RunHeroAction(HeroActions action);
    bool hasLaneTowards(HeroActions turn) const;

protected:
    explicit Rider(RaceRules rules);

    /// Animates any action up to the bumps. For a hit, the blood is already what the hit leaves.
    virtual void show(HeroActions action) = 0;
    /// How the names of both figures' animations end: "turn_left", "run_2" (by the blood) and so on.
    std::string clipOf(HeroActions action) const;

private:
    void playSound(const char* name, float pitch = 1) const;
    float getMoveTime(float height) const;
    void glide(HeroActions action, const char* sound, float height);
    void turn(HeroActions direction);
    void doCanMoveCallBack();
    void crash(int damage);
    void bump(HeroActions side);
    void collectCoin();
    void switchMagnetOn();

    RaceRules rules_;
    int blood_ = kFullBlood;
    int lane_ = kMiddleLane;
    int oldLane_ = kMiddleLane;
    bool magnet_ = false;
    float moveDistance_ = 0;
    kb::LoopingSound engineSound_;
    /// How many quick coins the pitch has risen by.
    int coinStreak_ = 0;
    engine::Vec2 turnOrigin_;
    bool canMove_ = true;
    std::deque<HeroActions> queuedTurns_;
    std::function<void()> onCoin_;
};

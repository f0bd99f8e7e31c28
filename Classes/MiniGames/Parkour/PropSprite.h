// What lies on the road: obstacles, and the coins and items that the rider collects. Each tests itself against the
// rider, in the world's flat coordinates, whatever tilt it is drawn with.
#pragma once

#include "MiniGames/Parkour/Rider.h"

class PropSprite : public engine::Sprite {
public:
    /// What a tile map's object of that type stands for; null when its picture is missing.
    static engine::Ref<PropSprite> createForObject(int objectType);

    /// True when it has left the road, collected or passed.
    virtual bool CollideWitchHero(Rider& rider) = 0;

protected:
    /// What meeting it does to the rider.
    virtual void RunPropAction(Rider& rider) = 0;
    bool leaveIfPassed();
};

enum class ObstacleTypes { Barrier, Log, Rock, Crate };

/// Met head-on it ends the run; from the side it bumps the rider back.
class ObstacleSprite : public PropSprite {
public:
    using Node::init;
    bool init(ObstacleTypes type);
    bool CollideWitchHero(Rider& rider) override;

private:
    engine::Rect hitBox() const;
    void RunPropAction(Rider& rider) override;
    void isCollideCallBack() { armed_ = true; }

    ObstacleTypes type_ = ObstacleTypes::Barrier;
    /// What a hit would be, from where the rider was a frame ago.
    HeroActions impact_ = HeroActions::Crash;
    bool armed_ = true;
};

enum class GamePropTypes { Coin, SpeedUp, SlowDown, Magnet };

class GamePropSprite : public PropSprite {
public:
    using Node::init;
    bool init(GamePropTypes type);
    GamePropTypes type() const { return type_; }
    bool CollideWitchHero(Rider& rider) override;
    /// The magnet's pull.
    void update(float seconds) override;

private:
    void RunPropAction(Rider& rider) override;

    GamePropTypes type_ = GamePropTypes::Coin;
    /// Set once the magnet has caught it.
    engine::WeakRef<Rider> attractor_;
    /// The share of the gap that the next frame closes.
    float pull_ = 0.2f;
};

// What lives in the fishing game's sea: fish and shells, which the hook can take, and bubbles.
#pragma once

#include "MiniGames/Fishing/FishHook.h"

/// What fish and shells have in common: they are free, then hang on the hook, then fly into the boat.
class Catch : public engine::Sprite {
public:
    enum class State { Free, Hooked, Flying, Landed, Gone };

    /// The way from the wound-up hook into the boat.
    struct Flight {
        engine::Vec2 lift;
        engine::Vec2 basket;
    };

    State state() const { return state_; }
    virtual int points() const = 0;
    /// What its bite adds to the clock.
    virtual int bonusSeconds() const { return 0; }
    /// Has it bite if it can, and says whether it did. A fish bites also once the game is over, a shell only in play.
    bool tryToBite(FishHook& hook, bool isPlaying);
    void playFrame(const FishHook& hook, const Flight& flight);

protected:
    /// One frame of freedom.
    virtual void live() = 0;
    virtual bool isReadyToBite(bool) const { return true; }
    virtual void bite(FishHook& hook) = 0;
    virtual engine::Vec2 placeOn(const engine::Sprite& hook) const { return hook.position(); }
    virtual float scaleInBasket() const = 0;
    void leave() { state_ = State::Gone; }

private:
    void fly(const Flight& flight);

    State state_ = State::Free;
};

class FishTag : public Catch {
public:
    /// A fish of any kind, about to swim in from either side.
    explicit FishTag(float seaLine);
    void makeSpecial();

    int points() const override { return isSmall() ? 2 : 5; }
    int bonusSeconds() const override { return isSpecial_ ? 5 : 0; }

protected:
    void live() override;
    void bite(FishHook& hook) override;
    engine::Vec2 placeOn(const engine::Sprite& hook) const override;
    float scaleInBasket() const override { return 0.1f; }

private:
    bool isSmall() const { return kind_ <= 5; }

    int kind_;
    bool isSpecial_ = false;
    /// Units a frame, to the right.
    float speed_;
    float width_;
};

/// Fades in on the sea bed, and out again after a few seconds.
class ShellTag : public Catch {
public:
    ShellTag();
    int points() const override { return 10; }

protected:
    void live() override;
    bool isReadyToBite(bool isPlaying) const override;
    void bite(FishHook& hook) override { hook.take(1); }
    float scaleInBasket() const override { return 0.2f; }

private:
    int lifetime_;
    int age_ = 0;
};

/// Rises from the sea bed, and bursts below the surface.
class BubbleTag : public engine::Sprite {
public:
    explicit BubbleTag(float seaLine);
};

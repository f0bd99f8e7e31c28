// What pops out of one hole of the whack game.
#pragma once

#include "Engine/Engine.h"

enum class whackType { Normal, Double, Shielded, Time, Bomb };

class MiniGameWhackItem : public engine::MenuItem {
public:
    MiniGameWhackItem();

    /// The game's lengths are given for high-resolution pictures, and are halved elsewhere.
    static float dynamicValue(float length);

    /// Where it waits, inside its hole.
    void setInitPosition(engine::Vec2 position);
    whackType kind() const { return kind_; }
    int points() const;
    bool isFree() const { return state_ == State::Hidden; }
    /// Only then does a tap count.
    bool isUp() const { return state_ == State::Up; }

    /// Rises as the given kind, stays a while and sinks again.
    void goOut(whackType kind, int elapsedSeconds);
    /// Answers a tap; true when that takes the item, false when it only breaks the shield or the item is not up.
    bool whack();

private:
    enum class State { Hidden, Moving, Up };

    void showPicture(const char* name);
    void goIn();
    void bSelectedAndFadeOut();
    void displayScore();
    void putBack();

    engine::Vec2 initPosition_;
    State state_ = State::Hidden;
    whackType kind_ = whackType::Normal;
    bool hasShield_ = false;
};

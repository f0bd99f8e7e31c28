// Plays the hover-board race, and the car race on the same road, by swipes only.
#pragma once

#include "MiniGames/Parkour/RaceWorld.h"
#include "Tests/Driver/Driver.h"

namespace play {

/// Something on the screen, on or beside the rider's way.
struct Sighting {
    PropSprite* thing;
    int lane;
    /// From the rider's centre to its own, along the road.
    float ahead;
    /// The name of the picture that it shows.
    std::string looks;

    /// Whether it looks like the item of that type.
    bool shows(GamePropTypes type) const;
    /// Whatever looks like no item is in the way.
    bool isObstacle() const;
};

Rider& rider();
/// Nearest first. What the rider has passed is left out.
std::vector<Sighting> lookAtRoad();
/// The race pressed at that point: the road takes every touch.
driver::Target onRoad(engine::Vec2 point);
/// One swipe, and the turn that it starts until the rider is in its lane, or has crashed: -1 is left.
void changeLane(int direction);

/// Steers round the obstacles that it sees and after coins, or rather after the wanted items. Fails on any hit.
void rideUntil(const std::function<bool()>& condition, GamePropTypes wanted = GamePropTypes::Coin,
               float patience = 300);
/// Steers into obstacles until the rider has no blood left.
void rideIntoObstacle();

/// From a race that is about to show: collects some coins, crashes, and leaves by the alert's next button.
void playRace();

}  // namespace play

/*
 * Builds two actions that move a node each frame according to the rider's position, which they
 * read through a reference.
 */
#include "MiniGames/Parkour/NewFollow.h"

#include "MiniGames/Parkour/RaceRules.h"

using namespace engine;

Action NewFollow::sideways(const Node& rider) {
    constexpr float kTabletWidth = 768;
    const int divisor = kMiniGameSizeDevice.width == kTabletWidth ? 5 : 2;
    return act::everyFrame([&rider, divisor](Node& world) {
        // The world moves against the rider: in a window 640 wide, a rider at 420 with divisor 2
        // gives -50.
        world.setPositionX(std::round((windowSize().width / 2 - rider.position().x) / divisor));
    });
}

Action NewFollow::steadyRoad(const Node& rider) {
    return act::everyFrame([&rider, lastY = 0.f](Node& road) mutable {
        const float y = rider.position().y;
        // lastY starts at 0, so a rider above 0 counts as rising in the first frame, and the road
        // stays put.
        const float drift = y - std::exchange(lastY, y);
        if (drift < 0 && y > riderBaseLine()) road.setPositionY(road.position().y + std::round(drift));
    });
}

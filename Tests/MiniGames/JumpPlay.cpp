#include "MiniGames/Jump/JumpGameLayer.h"
#include "Tests/MiniGames/GamesPlay.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

constexpr float kLean = 0.6f;
constexpr float kUnitsPerLeaningFrame = 7.5f;

/// How far right of the jumper the nearest sweet is. Height counts for little, since that comes by itself.
float wayToASweet() {
    const Vec2 jumper = centerOf(*find<Jumper>());
    Vec2 best(0, 10000);
    const auto effort = [](Vec2 way) { return std::abs(way.x) + std::abs(way.y - 60); };
    // One look takes in every sweet.
    for (const GameElement* sweet : findAllOnScreen<GameElement>()) {
        const Vec2 way = centerOf(*sweet) - jumper;
        if (effort(way) < effort(best)) best = way;
    }
    return best.x;
}

}  // namespace

/// Looks, and a moment later leans for as long as the way that it saw takes.
void playJump() {
    while (isArcadePlaying()) {
        const float way = wayToASweet();
        tilt(0, kReactionSeconds);
        if (std::abs(way) > 20) tilt(std::copysign(kLean, way), std::abs(way) / kUnitsPerLeaningFrame * kFrameSeconds);
    }
}

}  // namespace play

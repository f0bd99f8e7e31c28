#include "MiniGames/Fishing/SeaLife.h"
#include "Tests/MiniGames/GamesPlay.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

bool isLinePointingAtACatch() {
    const Node* line = find<FishHook>()->children().front();
    std::vector<Node*> pointedAt;
    for (Catch* thing : findAll<Catch>()) {
        const Vec2 way = line->worldPosition() - centerOf(*thing);
        if (std::abs(90 - toDegrees(way.angle()) - line->rotation()) < 10) pointedAt.push_back(thing);
    }
    return !onScreen(pointedAt).empty();
}

}  // namespace

/// Taps when the line points at something. By the time the finger is down it has swung on, as it does for a child.
void playFishing() {
    while (isArcadePlaying()) {
        step();
        if (!isLinePointingAtACatch()) continue;
        wait(kReactionSeconds);
        if (isArcadePlaying()) tap(onArcadeGame({160, 120}));
    }
}

}  // namespace play

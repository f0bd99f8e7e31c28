#include "Tests/MiniGames/GamesPlay.h"

using namespace driver;
using namespace engine;

namespace play {

bool isBombAhead(int steps) {
    const float x = node("runner").worldPosition().x + 62 * steps;
    return std::ranges::any_of(spritesShowing("zd"),
                               [x](Node* bomb) { return std::abs(bomb->worldPosition().x - x) < 20; });
}

/// Takes single steps, and a double one only over a bomb. It looks once the runner has landed and the stairs rest.
void playJumpLadder() {
    for (; isArcadePlaying(); waitUntilStill("runner")) {
        const char* button = isBombAhead(1) ? "twoSteps" : "oneStep";
        const Vec2 place = centerOf(node(button));
        wait(kReactionSeconds);
        if (isArcadePlaying()) tap(pointOn(button, place));
    }
}

}  // namespace play

#include "Tests/MiniGames/GamesPlay.h"

using namespace driver;
using namespace engine;

namespace play {

bool isBombAhead(int steps) {
    const float x = node("runner").worldPosition().x + 62 * steps;
    return std::ranges::any_of(spritesShowing("zd"),
                               [x](Node* bomb) { return std::abs(bomb->worldPosition().x - x) < 20; });
}

namespace {

/// Waits until the runner has landed and rests, or play has ended, when the banner may hide it.
void waitForLanding() {
    constexpr int kStillFrames = 6;
    Vec2 last;
    int stillFrames = 0;
    const auto hasLanded = [&] {
        if (!isArcadePlaying()) return true;
        const Vec2 now = isOnScreen("runner") ? node("runner").worldPosition() : Vec2(-1, -1);
        stillFrames = now != Vec2(-1, -1) && now == std::exchange(last, now) ? stillFrames + 1 : 0;
        return stillFrames >= kStillFrames;
    };
    waitUntil(hasLanded, "the runner to land");
}

}  // namespace

/// Takes single steps, and a double one only over a bomb. It looks once the runner has landed and the stairs rest.
void playJumpLadder() {
    for (; isArcadePlaying(); waitForLanding()) {
        const char* button = isBombAhead(1) ? "twoSteps" : "oneStep";
        const Vec2 place = centerOf(node(button));
        wait(kReactionSeconds);
        if (isArcadePlaying()) tap(pointOn(button, place));
    }
}

}  // namespace play

#include "MiniGames/BirdFly/Bird.h"
#include "Tests/MiniGames/GamesPlay.h"

using namespace driver;
using namespace engine;

namespace play {

/// Taps to a beat, and holds on longer for as long as the bird looks low. It dodges nothing.
void playBirdFly() {
    constexpr int kRestFrames = 18;
    constexpr int kShortestPress = 4;
    constexpr float kLow = 210;
    const Bird* bird = find<Bird>();
    SlowEyes<float> eyes;
    const auto looksLow = [&] { return eyes(centerOf(*bird).y) < kLow; };
    while (isArcadePlaying()) {
        for (int frame = 0; frame < kRestFrames; ++frame, step()) looksLow();
        if (!isArcadePlaying()) return;
        // After a dark cloud the game takes no touch, and a child presses all the same.
        press(anyNodeAt({240, 120}));
        for (int frame = 0; isArcadePlaying() && (looksLow() || frame < kShortestPress); ++frame) step();
        director().input().touchEnded(finger());
    }
}

}  // namespace play

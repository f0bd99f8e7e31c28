/*
 * Finds the odd picture by its file name, the only one that occurs once, and taps it after a
 * child's reaction time.
 */
#include "MiniGames/FindDiff/MiniGameFindDiffScene.h"
#include "Tests/MiniGames/GamesPlay.h"

using namespace driver;
using namespace engine;

namespace play {

Node& oddPicture() {
    const auto pictures = findAllOnScreen<MiniGameFindDiffScene::Picture>();
    for (Sprite* picture : pictures) {
        if (std::ranges::count(pictures, picture->file(), &Sprite::file) == 1) return *picture;
    }
    fail("no picture is odd");
}

void playFindDiff() {
    while (isArcadePlaying()) {
        step();
        // While a grid is still fading in, nothing is tapped.
        if (find<MiniGameFindDiffScene::Picture>()->opacity() < 255) continue;
        const WeakRef<Node> odd(&oddPicture());
        wait(kReactionSeconds);
        if (isArcadePlaying() && odd.get()) tap(onArcadeGame(odd.get()));
    }
}

}  // namespace play

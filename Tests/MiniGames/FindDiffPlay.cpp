#include "MiniGames/FindDiff/MiniGameFindDiffScene.h"
#include "Tests/MiniGames/GamesPlay.h"

using namespace driver;
using namespace engine;

namespace play {

Vec2 oddPicture() {
    const auto pictures = findAll<MiniGameFindDiffScene::Picture>();
    for (const Sprite* picture : pictures) {
        if (std::ranges::count(pictures, picture->file(), &Sprite::file) == 1) return centerOf(*picture);
    }
    fail("no picture is odd");
}

void playFindDiff() {
    while (isArcadePlaying()) {
        step();
        if (find<MiniGameFindDiffScene::Picture>()->opacity() < 255) continue;
        const Vec2 odd = oddPicture();
        wait(kReactionSeconds);
        if (isArcadePlaying()) tap(onArcadeGame(odd));
    }
}

}  // namespace play

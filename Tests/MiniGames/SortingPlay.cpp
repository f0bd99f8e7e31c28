#include "Tests/MiniGames/SortingPlay.h"

#include "MiniGames/Sorting/MiniGameSortingScene.h"
#include "Tests/MiniGames/ArcadePlay.h"

using namespace driver;
using namespace engine;

namespace play {

void swipeFrontToy(bool rightly) {
    const Vec2 front = centerOf(node("front"));
    const SortActor* toy =
        std::ranges::min(findAll<SortActor>(), {}, [&](auto* toy) { return centerOf(*toy).distanceTo(front); });
    const auto labels = nodesWhere([&](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        return sprite && !dynamic_cast<SortActor*>(&node) && isOnScreen(sprite) && sprite->file() == toy->file();
    });
    if (labels.size() != 1) fail("the front toy needs exactly one box");
    const bool toTheRight = (centerOf(*labels[0]).x > front.x) == rightly;
    swipe(onArcadeGame(front), {toTheRight ? 60 : -60, 0});
}

void playSorting() {
    constexpr float kSlideSeconds = 0.25f;
    for (wait(kReactionSeconds); isArcadePlaying(); wait(kSlideSeconds + kReactionSeconds)) swipeFrontToy(true);
}

}  // namespace play

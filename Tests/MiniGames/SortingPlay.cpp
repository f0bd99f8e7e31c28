/*
 * Plays the sorting game by sight: the toy nearest the front is matched to the box that shows the
 * same picture, and swiped to that side. The toy order is worked out anew from the positions at
 * each call.
 */
#include "Tests/MiniGames/SortingPlay.h"

#include "MiniGames/Sorting/MiniGameSortingScene.h"
#include "Tests/MiniGames/ArcadePlay.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

Vec2 front() {
    return centerOf(node("front"));
}

/// The toys on the table, the one nearest the front first.
std::vector<SortActor*> toysFromTheFront() {
    std::vector<SortActor*> toys = findAll<SortActor>();
    std::ranges::sort(toys, {}, [](const SortActor* toy) { return centerOf(*toy).distanceTo(front()); });
    return toys;
}

}  // namespace

void swipeFrontToy(bool rightly) {
    SortActor* toy = toysFromTheFront().front();
    const auto labels = onScreen(nodesWhere([&](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        // Toys of one kind share a picture, so other toys must be left out to find the box's
        // label.
        return sprite && !dynamic_cast<SortActor*>(&node) && sprite->file() == toy->file();
    }));
    if (labels.size() != 1) fail("the front toy needs exactly one box");
    // Right if the box is right and the swipe is meant well, or if the box is left and it is not.
    const bool toTheRight = (centerOf(*labels[0]).x > front().x) == rightly;
    swipe(onArcadeGame(toy), {toTheRight ? 60 : -60, 0});
}

void sortFrontToy() {
    // Picked before the swipe changes the order. The reference is weak, since the toy may go when
    // the game ends.
    const WeakRef<SortActor> next = toysFromTheFront().at(1);
    swipeFrontToy(true);
    const auto isAtTheFront = [&] { return next && centerOf(*next.get()).distanceTo(front()) < 1; };
    waitUntil([&] { return isAtTheFront() || !isArcadePlaying(); }, "the next toy to come to the front");
}

void playSorting() {
    for (wait(kReactionSeconds); isArcadePlaying(); wait(kReactionSeconds)) sortFrontToy();
}

}  // namespace play

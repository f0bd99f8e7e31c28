#include "MiniGames/WhackBoo/MiniGameWhackItem.h"
#include "Tests/MiniGames/GamesPlay.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

/// What stands out of its pot, at full size and not yet fading, and is no bomb: all of that can be seen, and all the
/// pots are taken in at one look.
std::vector<Node*> itemsWorthATap() {
    std::vector<Node*> items;
    for (MiniGameWhackItem* item : findAll<MiniGameWhackItem>()) {
        if (item->scale() == 1 && item->displayedColor().a == 255 && pictureOf(*item->normalImage()) != "bomb.png")
            items.push_back(item);
    }
    return onScreen(items);
}

}  // namespace

void playWhackBoo() {
    while (isArcadePlaying()) {
        const std::vector<Node*> seen = itemsWorthATap();
        step();
        if (seen.empty()) continue;
        const Vec2 place = centerOf(*seen.front());
        wait(kReactionSeconds);
        // Where it was seen: it may have ducked meanwhile, and then the tap misses.
        if (isArcadePlaying()) tap(anyNodeAt(place));
    }
}

}  // namespace play

#include "MiniGames/WhackBoo/MiniGameWhackItem.h"
#include "Tests/MiniGames/GamesPlay.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

/// What stands out of its pot, at full size and not yet fading, and is no bomb: all of that can be seen.
bool isWorthATap(const MiniGameWhackItem* item) {
    return isOnScreen(item) && item->scale() == 1 && item->displayedColor().a == 255 &&
           pictureOf(*item->normalImage()) != "bomb.png";
}

}  // namespace

void playWhackBoo() {
    while (isArcadePlaying()) {
        const auto items = findAll<MiniGameWhackItem>();
        const auto seen = std::ranges::find_if(items, isWorthATap);
        step();
        if (seen == items.end()) continue;
        const Vec2 place = centerOf(**seen);
        wait(kReactionSeconds);
        // Where it was seen: it may have ducked meanwhile, and then the tap misses.
        if (isArcadePlaying()) tap(anyNodeAt(place));
    }
}

}  // namespace play

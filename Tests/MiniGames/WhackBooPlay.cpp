#include "MiniGames/WhackBoo/MiniGameWhackItem.h"
#include "Tests/MiniGames/ArcadePlay.h"

using namespace driver;
using namespace engine;

namespace play {

void playWhackBoo() {
    const auto isWorthATap = [](const MiniGameWhackItem* item) {
        return item->isUp() && item->kind() != whackType::Bomb;
    };
    while (isArcadePlaying()) {
        const auto items = findAll<MiniGameWhackItem>();
        const auto seen = std::ranges::find_if(items, isWorthATap);
        step();
        if (seen == items.end()) continue;
        const Vec2 place = centerOf(**seen);
        wait(kReactionSeconds);
        if (isArcadePlaying()) tap(place);
    }
}

}  // namespace play

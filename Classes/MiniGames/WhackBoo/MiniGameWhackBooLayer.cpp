/*
 * Sets up a grid of nine holes, each with one reusable item, and runs two timers: one counts the
 * seconds played, the other asks `WhackWaves` for the next wave and sends its items out of free
 * holes. A tap goes to the item first, and the score and the clock change only when the item
 * reports that it was taken.
 */
#include "MiniGames/WhackBoo/MiniGameWhackBooLayer.h"

using namespace engine;
using namespace arcade;

REGISTER_MINI_GAME(kWhackBooGame, MiniGameWhackBooLayer);

namespace {

constexpr float kWaveSeconds = 1.2f;
constexpr int kBonusSeconds = 5;

}  // namespace

MiniGameWhackBooLayer::MiniGameWhackBooLayer()
    : MiniGameLayer({.id = kWhackBooGame, .background = MiniGameUtil::getWhackBooPath("gamebg.jpg"), .seconds = 20}) {}

Ref<Scene> MiniGameWhackBooLayer::scene() {
    return sceneOf(make<MiniGameWhackBooLayer>());
}

void MiniGameWhackBooLayer::setUp() {
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    initAllCardItem();
    // Both timers go on firing outside play, which is why each callback checks `isPlaying` itself.
    schedule("updateTime", 1, [this] { updateTime(); });
    schedule("createWhack", kWaveSeconds, [this] { createWhack(); });
}

void MiniGameWhackBooLayer::initAllCardItem() {
    // The offsets count from the middle hole. With high-resolution pictures the first hole lies
    // 200 to the left and 185 up, elsewhere half of that.
    const Size spacing = Size(200, 185) * MiniGameWhackItem::dynamicValue(1);
    for (int row : {1, 0, -1}) {
        for (int column : {-1, 0, 1}) addHole(designPoint(0.5f, 0.4f) + spacing.at({column, row}));
    }
}

void MiniGameWhackBooLayer::addHole(Vec2 place) {
    Sprite* hole = addPicture(this, MiniGameUtil::getWhackBooPath("dong2.png"), place);
    // The item's menu lies between the hole's back at the bottom and this front part at 2, so that
    // the item seems to rise from inside.
    addPicture(hole, MiniGameUtil::getWhackBooPath("dong1.png"), share(hole, 0.5f, 0.5f), 2);
    MiniGameWhackItem* item = hole->addChild(Menu::create(), 1)->addChild(make<MiniGameWhackItem>());
    item->setInitPosition(share(hole, 0.5f, 0.25f));
    item->setHandler([this, item](MenuItem*) { selectCardItemMenuCallFunc(*item); });
    items_.push_back(item);
    item->setTag(items_.size());
}

void MiniGameWhackBooLayer::updateTime() {
    if (isPlaying()) ++elapsedSeconds_;
}

void MiniGameWhackBooLayer::createWhack() {
    if (!isPlaying()) return;
    for (whackType kind : waves_.next(elapsedSeconds_)) initWhackType(kind);
}

/// Sends an item of the kind out of any free hole; without one it is dropped.
void MiniGameWhackBooLayer::initWhackType(whackType kind) {
    std::vector<MiniGameWhackItem*> free;
    std::ranges::copy_if(items_, std::back_inserter(free), &MiniGameWhackItem::isFree);
    // `goOut` marks the item as moving at once, so the next item of the same wave cannot pick this
    // hole again.
    if (!free.empty()) free[Random::below(free.size())]->goOut(kind, elapsedSeconds_);
}

void MiniGameWhackBooLayer::selectCardItemMenuCallFunc(MiniGameWhackItem& item) {
    // Play is checked first, so that a late tap does not even break a shield. A tap that only
    // breaks one brings no points.
    if (!isPlaying() || !item.whack()) return;
    addScore(item.points());
    if (item.kind() == whackType::Time) addSeconds(kBonusSeconds);
    if (item.kind() == whackType::Bomb) addSeconds(-kBonusSeconds);
}

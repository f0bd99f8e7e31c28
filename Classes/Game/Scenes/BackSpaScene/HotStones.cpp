/*
 * Runs the stones through two phases that share the same touch code. `offer` brings the tray in,
 * and `stoneCallBack` collects the stones and makes them draggable. `lay` counts them up until all
 * five are on their spots; after a rest, `areReturning_` turns the goal around and `takeOff`
 * counts them down again. An object serves one `offer`, and must outlive the level's pending
 * actions, which hold a pointer to it.
 */
#include "Game/Scenes/BackSpaScene/HotStones.h"

#include "Game/UICommon/StoryEffects.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace kb {
namespace {

constexpr int kStoneCount = 5;
constexpr int kGlowTag = 10;
constexpr int kArrowTag = 20;
constexpr int kGlowOrder = -10;
constexpr float kSlideSeconds = 0.5f;
constexpr float kGlowSeconds = 2;
constexpr float kRestSeconds = 2.5f;
constexpr float kIn = -1;
constexpr float kOut = 1;
// In units of `kb::scale`.
constexpr float kTrayTravel = 300;
constexpr float kTrayReach = 150;

}  // namespace

void HotStones::offer(Node& level, std::function<void()> whenDone) {
    level_ = &level;
    whenDone_ = std::move(whenDone);
    slideTray(kIn);
    level.run(act::after(kSlideSeconds, [this] { stoneCallBack(); }));
}

// Moves the tray relative to where it is, so the calls have to alternate between in and out. At a
// scale of 1, in is 300 to the left and out is 300 to the right.
void HotStones::slideTray(float direction) {
    Node* tray = find(level_, "StonePanel");
    if (!tray) return;
    tray->setVisible(true);
    tray->run(act::moveBy(kSlideSeconds, {direction * kTrayTravel * kb::scale, 0}));
}

void HotStones::stoneCallBack() {
    for (int number = 1; number <= kStoneCount; ++number) {
        Node* stone = find(level_, format("stone_%d", number));
        Node* spot = find(level_, format("stoneEnd_%d", number));
        if (!stone || !spot) return;
        stones_.push_back({stone, spot, stone->position()});
    }
    showStones(true);
    // The listeners keep references into `stones_`, so they are set only when the vector is
    // complete. Adding a stone later could move the elements and leave those references dangling.
    for (Stone& stone : stones_) listenTo(stone);
}

void HotStones::showStones(bool shown) {
    for (const Stone& stone : stones_) stone.node->setVisible(shown);
}

void HotStones::listenTo(Stone& stone) {
    const auto pickUp = [&stone](const Touch& touch) {
        if (stone.hasArrived || !stone.node->containsWorldPoint(touch.location)) return false;
        for (const Ref<Node>& arrow : stone.spot->children()) showArrow(arrow);
        return true;
    };
    const auto drop = [this, &stone](const Touch&) { letGo(stone); };
    stone.node->addTouchListener({.began = pickUp,
                                  .moved = [this, &stone](const Touch& touch) { onMoveStone(stone, touch.delta()); },
                                  .ended = drop,
                                  .cancelled = drop,
                                  .swallows = true});
}

void HotStones::onMoveStone(Stone& stone, Vec2 step) {
    // The finger may still be dragging when the stone arrives; without this it would pull the
    // stone off its goal.
    if (stone.hasArrived) return;
    stone.node->setPosition(stone.node->position() + step);
    // On the way back, the right edge of the window counts as the tray. With a width of 1280 and a
    // scale of 1, that begins beyond 1130.
    if (!areReturning_) {
        if (stone.spot->boundingBox().contains(stone.node->position())) lay(stone);
    } else if (stone.node->worldPosition().x > windowSize().width - kTrayReach * kb::scale) {
        takeOff(stone);
    }
}

void HotStones::letGo(Stone& stone) {
    for (const Ref<Node>& arrow : stone.spot->children()) hideArrow(arrow);
    // A stone dropped short of its goal returns to where this phase began for it.
    if (!stone.hasArrived) stone.node->setPosition(areReturning_ ? stone.spot->position() : stone.home);
}

void HotStones::lay(Stone& stone) {
    stone.hasArrived = true;
    stone.node->setPosition(stone.spot->position());
    stone.spot->removeAllChildren();
    if (Node* glow = stone.node->childByTag(kGlowTag)) {
        glow->setZOrder(kGlowOrder);
        glow->setOpacity(255);
    }
    if (++placedCount_ == kStoneCount) stoneTiming();
}

void HotStones::stoneTiming() {
    slideTray(kOut);
    for (const Stone& stone : stones_) fadeAway(stone.node->childByTag(kGlowTag), kGlowSeconds);
    // The glow is gone after 2 seconds and the tray returns after 2.5. Until then `hasArrived`
    // keeps the stones from being picked up.
    level_->run(act::after(kRestSeconds, [this] { stoneBackCallBack(); }));
}

void HotStones::stoneBackCallBack() {
    slideTray(kIn);
    for (Stone& stone : stones_) stone.hasArrived = false;
    areReturning_ = true;
    showStoneArrow(placedCount_);
}

void HotStones::showStoneArrow(int number) {
    // Numbers start at 1 and the vector at 0, so the first hint, for 5, goes to `stones_[4]`.
    showArrow(stones_[number - 1].node->childByTag(kArrowTag));
}

void HotStones::takeOff(Stone& stone) {
    stone.hasArrived = true;
    stone.node->setPosition(stone.home);
    stone.node->removeChildByTag(kArrowTag);
    if (--placedCount_ > 0) return showStoneArrow(placedCount_);
    stoneFinish();
}

void HotStones::stoneFinish() {
    showStones(false);
    slideTray(kOut);
    whenDone_();
}

}  // namespace kb

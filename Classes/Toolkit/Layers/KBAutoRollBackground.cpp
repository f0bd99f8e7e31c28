/*
 * Lays the tiles side by side from x 0 and moves both on one timer, which the first tile runs; the
 * second is held weakly and skipped once it is gone.
 */
#include "Toolkit/Layers/KBAutoRollBackground.h"

using namespace engine;

namespace kb {
namespace {

constexpr float kTickSeconds = 0.02f;
constexpr float kEdgeTolerance = 0.0001f;

void roll(Node* tile, float width, float distance) {
    if (!tile) return;
    const float x = tile->position().x - distance;
    // Once its right edge reaches 0, a tile jumps two widths and keeps the overshoot: with width
    // 100, -98 less 5 gives -103, which becomes 97, where the other tile, now at -3, ends.
    tile->setPositionX(x + width <= kEdgeTolerance ? x + 2 * width : x);
}

}  // namespace

void KBAutoRollBackground::setBackgroundRoll(Node* first, Node* second, float speed) {
    const float width = first->scale() * first->contentSize().width;
    first->setPositionX(0);
    second->setScale(first->scale());
    second->setPositionX(width);
    first->schedule("rolling", kTickSeconds, [first, second = WeakRef(second), width, speed](float seconds) {
        roll(first, width, speed * seconds);
        roll(second.get(), width, speed * seconds);
    });
}

}  // namespace kb

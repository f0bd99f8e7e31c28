#include "Tests/Driver/Guide.h"

#include "Tests/Driver/InputWitness.h"
#include "Tests/Driver/Sight.h"

using namespace engine;

namespace driver {
namespace {

/// How long the game may take to show that it saw what the guide asked for.
constexpr float kTimeToAct = 2;

/// The listeners that a child sees under the point, from the top down to the first that keeps the touch.
std::vector<const Node*> listenersSeenAt(Vec2 point) {
    std::vector<const Node*> seen;
    for (const InputWitness::Asked& asked : InputWitness::askedFromTheTop()) {
        if (!seemsToTake(*asked.node, point)) continue;
        seen.push_back(asked.node);
        if (asked.swallows) break;
    }
    return seen;
}

/// The taker of the touch under way that a child saw under the finger as it came down.
Node* takerSeenUnder(const Gesture& gesture, const std::vector<const Node*>& seen) {
    for (Node* taker : takersOfTouch()) {
        if (std::ranges::find(seen, taker) != seen.end()) return taker;
    }
    fail(format("nothing that shows under the guide at (%g, %g) answers: ", gesture.from.x, gesture.from.y) +
         whoTookTouch());
}

bool isStillShown(const Gesture& gesture) {
    const std::optional<Gesture> shown = shownGuide();
    return shown && shown->from == gesture.from && shown->to == gesture.to;
}

/// Presses where the guide begins, checks that the node seen there takes the touch, and brings the finger to where the
/// guide ends. Tells whether that node came along at least half the way.
Gesture carryAlong(float speed, bool& moved) {
    const Gesture gesture = waitForGuide();
    const std::vector<const Node*> seen = listenersSeenAt(gesture.from);
    press(anyNodeAt(gesture.from));
    const WeakRef<Node> taker(takerSeenUnder(gesture, seen));
    const Vec2 start = taker->worldPosition();
    moveTo(gesture.to, speed);
    const float way = gesture.from.distanceTo(gesture.to);
    moved = !gesture.isTap() && taker && taker->worldPosition().distanceTo(start) >= way / 2;
    return gesture;
}

}  // namespace

std::optional<Gesture> shownGuide() {
    if (director().isChangingScene()) return std::nullopt;
    for (const GameGuideNode* guide : findAll<GameGuideNode>()) {
        if (guide->isShowing() && isInWindow(guide->gesture().from)) return guide->gesture();
    }
    return std::nullopt;
}

Gesture waitForGuide(float patience) {
    waitUntil([] { return shownGuide().has_value(); }, "a guide finger", patience);
    return *shownGuide();
}

Gesture carryAlongGuide(float speed) {
    bool moved = false;
    return carryAlong(speed, moved);
}

Gesture followGuide(float speed) {
    bool moved = false;
    const Gesture gesture = carryAlong(speed, moved);
    release();
    if (moved) return gesture;
    const auto acted = [&] { return !isStillShown(gesture); };
    waitUntil(acted,
              format("the game to do what the guide from (%g, %g) to (%g, %g) showed", gesture.from.x, gesture.from.y,
                     gesture.to.x, gesture.to.y),
              kTimeToAct);
    return gesture;
}

}  // namespace driver

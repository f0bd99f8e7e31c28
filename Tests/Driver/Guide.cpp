#include "Tests/Driver/Guide.h"

#include "Tests/Driver/InputWitness.h"
#include "Tests/Driver/Sight.h"

using namespace engine;

namespace driver {
namespace {

/// How long the game may take to show that it saw what the guide asked for.
constexpr float kTimeToAct = 2;

/// Whether the listener shows somewhere along a stroke, as a spot does that the guide rubs across.
bool showsAlong(const Node& listener, const Gesture& gesture) {
    constexpr int kSamples = 16;
    for (int sample = 0; sample <= kSamples; ++sample) {
        if (seemsToTake(listener, lerp(gesture.from, gesture.to, static_cast<float>(sample) / kSamples))) return true;
    }
    return false;
}

/// The listeners that a child sees under the guide's start, from the top down to the first that keeps the touch, and
/// those that show along the stroke that it shows.
std::vector<const Node*> listenersSeenUnder(const Gesture& gesture) {
    std::vector<const Node*> seen;
    bool isKept = false;
    for (const InputWitness::Asked& asked : InputWitness::askedFromTheTop()) {
        const bool isUnderStart = !isKept && seemsToTake(*asked.node, gesture.from);
        if (isUnderStart || (!gesture.isTap() && showsAlong(*asked.node, gesture))) seen.push_back(asked.node);
        isKept = isKept || (isUnderStart && asked.swallows);
    }
    return seen;
}

/// The taker of the touch under way that a child saw under the guide.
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
    // A tool that the guide points at may come to life a moment after the guide; after the driver's patience the
    // press names whatever takes it.
    std::vector<const Node*> seen;
    for (int frames = 0; (seen = listenersSeenUnder(gesture)).empty() && frames < kPatience * kFramesPerSecond;
         ++frames) {
        step();
    }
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
        const bool isSeen = guide->isShowing() && seenOpacityOf(*guide) >= kSeenOpacity;
        if (isSeen && isInWindow(guide->gesture().from)) return guide->gesture();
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

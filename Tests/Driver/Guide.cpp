#include "Tests/Driver/Guide.h"

#include <map>

#include "Tests/Driver/InputWitness.h"

using namespace engine;

namespace driver {
namespace {

/// Where each listener lies as the finger comes down: a tool may jump as soon as it is picked up. A listener without
/// a size of its own lies where the picture that holds it lies.
std::map<const Node*, Rect> listenersShapes() {
    std::map<const Node*, Rect> shapes;
    for (const InputWitness::Asked& asked : InputWitness::askedFromTheTop()) {
        const Node* shape = asked.node;
        while (shape->contentSize() == Size() && shape->parent()) shape = shape->parent();
        shapes.emplace(asked.node, shape->worldBoundingBox());
    }
    return shapes;
}

}  // namespace

std::optional<Gesture> shownGuide() {
    if (director().isChangingScene()) return std::nullopt;
    for (const GameGuideNode* guide : findAll<GameGuideNode>()) {
        if (guide->isShowing() && Rect({}, windowSize()).contains(guide->gesture().from)) return guide->gesture();
    }
    return std::nullopt;
}

Gesture waitForGuide(float patience) {
    waitUntil([] { return shownGuide().has_value(); }, "a guide finger", patience);
    return *shownGuide();
}

Gesture carryAlongGuide(float speed) {
    const Gesture gesture = waitForGuide();
    const std::map<const Node*, Rect> shapes = listenersShapes();
    press(anyNodeAt(gesture.from));
    const auto liesUnderFinger = [&](const Node* taker) {
        const auto shape = shapes.find(taker);
        return shape != shapes.end() && shape->second.contains(gesture.from);
    };
    if (std::ranges::none_of(takersOfTouch(), liesUnderFinger))
        fail(format("nothing under the guide at (%g, %g) answers: ", gesture.from.x, gesture.from.y) + whoTookTouch());
    moveTo(gesture.to, speed);
    return gesture;
}

Gesture followGuide(float speed) {
    const Gesture gesture = carryAlongGuide(speed);
    release();
    return gesture;
}

}  // namespace driver

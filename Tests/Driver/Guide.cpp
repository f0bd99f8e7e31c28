#include "Tests/Driver/Guide.h"

using namespace engine;

namespace driver {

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
    press(gesture.from);
    if (!director().input().isClaimed())
        fail("nothing answers under the guide at " + Target(gesture.from).description());
    moveTo(gesture.to, speed);
    return gesture;
}

Gesture followGuide(float speed) {
    const Gesture gesture = carryAlongGuide(speed);
    release();
    return gesture;
}

}  // namespace driver

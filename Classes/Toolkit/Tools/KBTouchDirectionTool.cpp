/*
 * Reports the start of a touch, and at its end the direction from the first point to the last,
 * whatever path lay between.
 */
#include "Toolkit/Tools/KBTouchDirectionTool.h"

using namespace engine;

namespace {

constexpr float kShortestSwipeInches = 0.098425195f;

// Turns scene units into pixels, then inches. With 2 pixels to a unit and 320 dots per inch, 20
// units are 0.125 inches, which is long enough.
float inchesOf(Vec2 swipe) {
    const float pixelsPerUnit = director().frameSize().width / windowSize().width;
    return swipe.length() * pixelsPerUnit / platform::dotsPerInch();
}

KBTouchDirectionTool::TouchDirection directionOf(Vec2 swipe) {
    using enum KBTouchDirectionTool::TouchDirection;
    if (std::abs(swipe.x) > std::abs(swipe.y)) return swipe.x > 0 ? Right : Left;
    if (std::abs(swipe.y) > std::abs(swipe.x)) return swipe.y > 0 ? Up : Down;
    return None;
}

}  // namespace

bool KBTouchDirectionTool::onTouchBegan(const Touch& touch) {
    if (!GameTool::onTouchBegan(touch)) return false;
    // A copy is called, so the callback may replace itself while it runs.
    if (auto callback = onBegin_) callback();
    return true;
}

void KBTouchDirectionTool::onTouchEnded(const Touch& touch) {
    GameTool::onTouchEnded(touch);
    const Vec2 swipe = touch.location - touch.startLocation;
    if (inchesOf(swipe) < kShortestSwipeInches) return;
    if (auto callback = onEnd_) callback(directionOf(swipe), this);
}

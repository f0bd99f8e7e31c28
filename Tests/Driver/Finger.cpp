// The driver's finger.
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/Stopwatch.h"

using namespace engine;

namespace driver {
namespace {

Vec2 fingerPosition;

Input& input() {
    return director().input();
}

Vec2 insideWindow(Vec2 point) {
    return {std::clamp(point.x, 0.f, windowSize().width), std::clamp(point.y, 0.f, windowSize().height)};
}

void putDown(Vec2 point) {
    fingerPosition = point;
    gameStopwatch().time([&] { input().touchBegan(point); });
}

/// Unlike `isOnScreen` this lets a transparent node pass: opacity 0 is touchable.
bool isInReach(const Node* node) {
    return node && node->isRunning() && node->isShown() && Rect({}, windowSize()).contains(centerOf(*node));
}

/// Presses the node if it answers. Otherwise the finger is up again, and the text says what was in the way.
std::string tryToPress(const Target& target) {
    const Ref<Node> node = target.node();
    if (director().isChangingScene() || !isInReach(node)) return "is missing, hidden or off screen";
    putDown(centerOf(*node));
    const Node* taker = input().swallower();
    if (taker ? taker->isInside(node) || node->isInside(taker) : input().isClaimed()) return "";
    gameStopwatch().time([&] { input().touchCancelled(); });
    return taker ? "lies under \"" + taker->name() + "\", a " + nameOf(typeid(*taker)) : "does not answer";
}

}  // namespace

Node* Target::node() const {
    if (isPoint()) return nullptr;
    return isGiven_ ? node_.get() : find(path_);
}

Vec2 Target::point() const {
    if (point_) return *point_;
    if (!node()) fail("there is no " + description());
    return centerOf(*node());
}

std::string Target::description() const {
    return point_ ? format("(%g, %g)", point_->x, point_->y) : '"' + path_ + '"';
}

Vec2 finger() {
    return fingerPosition;
}

void press(const Target& target) {
    if (target.isPoint()) {
        if (insideWindow(target.point()) != target.point()) fail(target.description() + " is off screen");
        putDown(target.point());
    } else {
        int frames = 0;
        for (std::string obstacle; !(obstacle = tryToPress(target)).empty(); step()) {
            if (++frames > kPatience * kFramesPerSecond) fail(target.description() + ' ' + obstacle);
        }
    }
    step();
}

void moveTo(const Target& target, float speed) {
    const Vec2 start = fingerPosition;
    const Vec2 goal = insideWindow(target.point());
    const int moves = std::ceil(start.distanceTo(goal) / speed);
    for (int move = 1; move <= moves; ++move) {
        fingerPosition = lerp(start, goal, static_cast<float>(move) / moves);
        gameStopwatch().time([&] { input().touchMoved(fingerPosition); });
        step();
    }
}

void release() {
    gameStopwatch().time([&] { input().touchEnded(fingerPosition); });
    step();
}

void tap(const Target& target) {
    press(target);
    release();
}

void hold(const Target& target, float seconds) {
    press(target);
    wait(seconds);
    release();
}

void carry(const Target& thing, const Target& goal, float speed) {
    press(thing);
    const Node* carried = thing.node();
    const Vec2 grip = carried ? fingerPosition - carried->worldPosition() : Vec2();
    moveTo(goal.point() + grip, speed);
}

void drag(const Target& thing, const Target& goal, float speed) {
    carry(thing, goal, speed);
    release();
}

void swipe(const Target& start, Vec2 offset) {
    press(start);
    moveTo(fingerPosition + offset, 2 * kFingerSpeed);
    release();
}

void rubUntil(const std::function<bool()>& condition, Vec2 reach, float patience) {
    const Vec2 middle = fingerPosition;
    float phase = 0;
    const auto rub = [&] {
        if (condition()) return true;
        fingerPosition = insideWindow(middle + reach * std::sin(phase += 0.4f));
        gameStopwatch().time([&] { input().touchMoved(fingerPosition); });
        return false;
    };
    waitUntil(rub, "the rubbing to work", patience);
}

void waitUntilStill(const Target& target) {
    constexpr int kStillFrames = 6;
    std::optional<Vec2> last;
    int stillFrames = 0;
    const auto isStill = [&] {
        if (!isInReach(target.node())) return false;
        const Vec2 now = target.node()->worldPosition();
        stillFrames = std::exchange(last, now) == now ? stillFrames + 1 : 0;
        return stillFrames >= kStillFrames;
    };
    waitUntil(isStill, target.description() + " to come to rest");
}

void pressBack() {
    gameStopwatch().time([&] { input().keyReleased(Key::Back); });
    step();
}

void tilt(float x, float seconds) {
    for (long frames = std::max(std::lround(seconds * kFramesPerSecond), 1L); frames > 0; --frames) {
        gameStopwatch().time([&] { input().tilted({.x = x}); });
        step();
    }
}

}  // namespace driver

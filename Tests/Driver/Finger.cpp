// The driver's finger.
#include "Engine/Graphics/ColorLayer.h"
#include "Engine/Widgets/Menu.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/InputWitness.h"
#include "Tests/Driver/Stopwatch.h"

using namespace engine;

namespace driver {
namespace {

Vec2 fingerPosition;

Input& input() {
    return director().input();
}

bool isInWindow(Vec2 point) {
    return Rect({}, windowSize()).contains(point);
}

void putDown(Vec2 point) {
    fingerPosition = point;
    gameStopwatch().time([&] { input().touchBegan(point); });
}

void moveFinger(Vec2 point) {
    if (!isInWindow(point)) fail(format("the finger cannot go to (%g, %g), outside the window", point.x, point.y));
    fingerPosition = point;
    gameStopwatch().time([&] { input().touchMoved(point); });
}

std::string describe(const Node& node) {
    return '"' + node.name() + "\", a " + nameOf(typeid(node));
}

/// Unlike `isOnScreen` this lets a transparent node pass: opacity 0 is touchable, scale 0 is not.
std::string whyHidden(const Node& node, Vec2 point) {
    if (!node.isRunning() || !node.isShown()) return "is hidden";
    const Affine world = node.worldTransform();
    if (world.a * world.d == world.b * world.c) return "is scaled away";
    return isInWindow(point) ? "" : format("is off screen, at (%g, %g)", point.x, point.y);
}

std::string whyDisabled(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        auto* widget = dynamic_cast<const Widget*>(above);
        auto* item = dynamic_cast<const MenuItem*>(above);
        if ((widget && !widget->isEnabled()) || (item && !item->isEnabled()))
            return above == &node ? "is disabled" : "lies in " + describe(*above) + ", which is disabled";
    }
    return "";
}

/// What the player touches when the node takes a touch at that point: a menu passes it to its item.
const Node& partTouched(const Node& taker, Vec2 point) {
    const Node* part = nullptr;
    if (auto* menu = dynamic_cast<const Menu*>(&taker)) part = menu->itemAt(point);
    return part ? *part : taker;
}

/// Whether the node, when asked, would plainly take a touch at that point: a widget by its rectangle, and a colour
/// layer (such as a fade, or the dim behind a dialog) wherever it lies. Of other listeners nothing can be seen.
bool visiblyTakes(const Node& node, Vec2 point) {
    if (auto* widget = dynamic_cast<const Widget*>(&node)) return widget->takesTouchAt(point);
    return dynamic_cast<const ColorLayer*>(&node) && node.isShown() && node.containsWorldPoint(point);
}

/// Looks down the listeners in the order in which they would be asked: the target must come before anything that
/// would plainly swallow the touch at that point.
std::string whyCovered(const Node& target, Vec2 point) {
    for (const InputWitness::Asked& asked : InputWitness::askedFromTheTop()) {
        const bool isWidget = dynamic_cast<const Widget*>(asked.node) != nullptr;
        const bool takes = visiblyTakes(*asked.node, point);
        if (partTouched(*asked.node, point).isInside(&target) && (takes || !isWidget)) return "";
        if (asked.swallows && takes) return "lies under " + describe(*asked.node);
    }
    return "does not listen there";
}

/// What keeps the finger from the target, as far as can be seen; empty when it seems ready.
std::string obstacleTo(const Target& target) {
    if (!target.namesNode()) return "";
    if (director().isChangingScene()) return "is not reached while the scene changes";
    const Node* node = target.node();
    if (!node) return "is missing";
    const Vec2 point = target.point();
    for (const auto& why : {whyHidden(*node, point), whyDisabled(*node), whyCovered(*node, point)}) {
        if (!why.empty()) return why;
    }
    return "";
}

}  // namespace

std::string whoTookTouch() {
    const std::vector<Node*> takers = takersOfTouch();
    if (takers.empty()) return "nothing took the touch";
    std::string who;
    for (const Node* taker : takers) who += (who.empty() ? "" : ", ") + describe(*taker);
    return "the touch went to " + who;
}

Target pointOn(const Target& meant, Vec2 point) {
    Target target = meant;
    target.point_ = point;
    return target;
}

Target anyNodeAt(Vec2 point) {
    Target target;
    target.point_ = point;
    target.isBlank_ = true;
    return target;
}

Node* Target::node() const {
    if (!namesNode()) return nullptr;
    return isGiven_ ? node_.get() : find(path_);
}

Vec2 Target::point() const {
    if (point_) return *point_;
    if (!node()) fail("there is no " + description());
    return centerOf(*node());
}

std::string Target::description() const {
    const std::string at = point_ ? format("(%g, %g)", point_->x, point_->y) : "";
    if (!namesNode()) return at;
    return '"' + path_ + '"' + (at.empty() ? "" : " at " + at);
}

Vec2 finger() {
    return fingerPosition;
}

std::vector<Node*> takersOfTouch() {
    return input().isTouching() ? InputWitness::claimers() : std::vector<Node*>();
}

bool tookTouch(const Target& target) {
    const Node* meant = target.node();
    const auto isMeant = [&](const Node* taker) { return partTouched(*taker, finger()).isInside(meant); };
    return meant && std::ranges::any_of(takersOfTouch(), isMeant);
}

void press(const Target& target) {
    if (!target.namesNode() && !isInWindow(target.point())) fail(target.description() + " is outside the window");
    std::string obstacle;
    const auto isReady = [&] { return (obstacle = obstacleTo(target)).empty(); };
    for (int frames = 0; !isReady(); step()) {
        if (++frames > kPatience * kFramesPerSecond) fail(target.description() + ' ' + obstacle);
    }
    putDown(target.point());
    if (target.namesNode() && !tookTouch(target)) {
        const std::string why = whoTookTouch();
        gameStopwatch().time([&] { input().touchCancelled(); });
        fail(target.description() + " was pressed, but " + why);
    }
    step();
}

void moveTo(const Place& place, float speed) {
    const Vec2 start = fingerPosition;
    const Vec2 goal = place.point();
    if (!isInWindow(goal)) fail("the finger cannot go to " + place.description() + ", outside the window");
    const int moves = std::ceil(start.distanceTo(goal) / speed);
    for (int move = 1; move <= moves; ++move) {
        moveFinger(lerp(start, goal, static_cast<float>(move) / moves));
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

void carry(const Target& thing, const Place& goal, float speed) {
    press(thing);
    const Node* carried = thing.isPoint() ? nullptr : thing.node();
    const Vec2 grip = carried ? fingerPosition - carried->worldPosition() : Vec2();
    moveTo(goal.point() + grip, speed);
}

void drag(const Target& thing, const Place& goal, float speed) {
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
        moveFinger(middle + reach * std::sin(phase += 0.4f));
        return false;
    };
    waitUntil(rub, "the rubbing to work", patience);
}

void waitUntilStill(const Target& target) {
    constexpr int kStillFrames = 6;
    std::optional<Vec2> last;
    int stillFrames = 0;
    const auto isStill = [&] {
        const Node* node = target.node();
        if (!node || !whyHidden(*node, centerOf(*node)).empty()) return false;
        const Vec2 now = node->worldPosition();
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

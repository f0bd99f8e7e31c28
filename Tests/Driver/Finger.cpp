// The driver's finger.
#include <deque>

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Menu.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/InputWitness.h"
#include "Tests/Driver/Sight.h"
#include "Tests/Driver/Stopwatch.h"
#include "Toolkit/Tools/GameTool.h"

using namespace engine;

namespace driver {
namespace {

Vec2 fingerPosition;

Input& input() {
    return director().input();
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

/// A game tool is the invisible button through which the node that holds it takes touches.
bool isToolOf(const Node& taker, const Node& node) {
    auto* tool = dynamic_cast<const kb::GameTool*>(&taker);
    return tool && tool->getBaseNode() == &node;
}

/// Looks down the listeners in the order in which they would be asked: the target must come before anything that
/// would plainly swallow the touch at that point.
std::string whyCovered(const Node& target, Vec2 point) {
    for (const InputWitness::Asked& asked : InputWitness::askedFromTheTop()) {
        const bool isWidget = dynamic_cast<const Widget*>(asked.node) != nullptr;
        const bool takes = seemsToTake(*asked.node, point);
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
    const Node* listener = target.listener();
    if (!node || !listener) return "is missing";
    const Vec2 point = target.point();
    const std::string hidden = target.isUnderPictures() ? "" : whyHiddenUnder(*node, point);
    for (const auto& why : {whyUnseen(*node, point), whyDisabled(*node), whyCovered(*listener, point), hidden}) {
        if (!why.empty()) return why;
    }
    return "";
}

/// Why a child would not put the thing down at a goal given as a point: nothing is drawn there that a child sees;
/// empty when something is, the thing carried included, as a page that is scrolled is.
std::string whyUnseenAt(Vec2 point) {
    if (!isInWindow(point)) return "is outside the window";
    return seenAt(point) ? "" : "shows nothing that a child sees";
}

/// What keeps the thing carried from being put down on the goal, as far as can be seen; empty when it seems ready.
std::string obstacleToGoal(const Target& goal, std::span<const Node* const> carried) {
    if (!goal.namesNode()) return whyUnseenAt(goal.point());
    const Node* node = goal.node();
    if (!node) return "is gone";
    const Vec2 point = goal.point();
    if (std::string why = whyUnseen(*node, point); !why.empty()) return why;
    for (const InputWitness::Asked& asked : InputWitness::askedFromTheTop()) {
        const bool isCarried =
            std::ranges::any_of(carried, [&](const Node* thing) { return asked.node->isInside(thing); });
        if (asked.node->isInside(node)) break;
        if (!isCarried && asked.swallows && seemsToTake(*asked.node, point))
            return "lies under " + describe(*asked.node);
    }
    return whyHiddenUnder(*node, point, carried);
}

void cancelTouch() {
    gameStopwatch().time([&] { input().touchCancelled(); });
}

/// Lifts the finger where it is, as a child's tap ends.
void endTouch() {
    gameStopwatch().time([&] { input().touchEnded(fingerPosition); });
}

/// Steps until nothing keeps the finger from the target, and fails with what still does after the driver's patience,
/// taking back a touch under way.
void waitUntilReady(const std::string& what, const std::function<std::string()>& obstacle) {
    std::string why;
    for (int frames = 0; !(why = obstacle()).empty(); step()) {
        if (++frames <= kPatience * kFramesPerSecond) continue;
        cancelTouch();
        fail(what + ' ' + why);
    }
}

/// How long a child waits to tap again when the tap went to something else.
constexpr int kFramesToTapAgain = kFramesPerSecond / 4;

/// Puts the finger down on the target. When something else takes the touch, lifts the finger there, as a child's tap
/// ends on what took it, and tells what that was. A target that nothing keeps from the touch, yet does not take it,
/// fails at once.
std::string tryPress(const Target& target) {
    putDown(target.point());
    if (!target.namesNode() || tookTouch(target)) return "";
    const std::vector<Node*> takers = takersOfTouch();
    const std::string why = "was pressed, but " + whoTookTouch();
    // A node that the target holds takes the touch for it every time: the test must say which may.
    const bool isTakenInside =
        std::ranges::any_of(takers, [&](const Node* taker) { return taker->isInside(target.listener()); });
    if (takers.empty() || isTakenInside) {
        cancelTouch();
        fail(target.description() + ' ' + why);
    }
    // A cover that lifts only when a touch is taken back would never lift for a child.
    endTouch();
    return why;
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

Target anyChildOf(const Target& container) {
    Target target = container;
    target.anyChild_ = true;
    return target;
}

Target underPictures(const Target& listener) {
    Target target = listener;
    target.isUnderPictures_ = true;
    return target;
}

Target Target::heardBy(Node& listener) const {
    Target target = *this;
    target.hearer_ = WeakRef<Node>(&listener);
    target.isHeard_ = true;
    return target;
}

Node* Target::listener() const {
    return isHeard_ ? hearer_.get() : node();
}

Target Target::takenBy(std::string child) const {
    Target target = *this;
    target.child_ = std::move(child);
    return target;
}

bool Target::isTakenBy(const Node& taker) const {
    if (isHeard_) return hearer_.get() && partTouched(taker, finger()).isInside(hearer_.get());
    const Node* meant = node();
    const Node& part = partTouched(taker, finger());
    if (!meant || !part.isInside(meant)) return false;
    if (anyChild_ || &part == meant || isToolOf(part, *meant)) return true;
    for (const Node* inside = &part; inside != meant; inside = inside->parent()) {
        if (!child_.empty() && inside->name() == child_) return true;
    }
    return false;
}

Node* Target::node() const {
    if (!namesNode()) return nullptr;
    return isGiven_ ? node_.get() : find(path_);
}

Vec2 Target::point() const {
    if (point_) return *point_;
    const Node* meant = node();
    if (!meant) fail("there is no " + description());
    return whereSeen(*meant, centerOf(*meant));
}

std::string Target::description() const {
    const std::string at = point_ ? format("(%g, %g)", point_->x, point_->y) : "";
    if (!namesNode()) return at;
    const std::string hearer = hearer_.get() ? ", heard by \"" + hearer_->name() + '"' : "";
    const std::string taker = anyChild_ ? " or a node inside it" : child_.empty() ? hearer : ", by \"" + child_ + '"';
    return '"' + path_ + '"' + (at.empty() ? "" : " at " + at) + taker;
}

Vec2 finger() {
    return fingerPosition;
}

std::vector<Node*> takersOfTouch() {
    return input().isTouching() ? InputWitness::claimers() : std::vector<Node*>();
}

bool tookTouch(const Target& target) {
    return std::ranges::any_of(takersOfTouch(), [&](const Node* taker) { return target.isTakenBy(*taker); });
}

void press(const Target& target) {
    if (!target.namesNode() && !isInWindow(target.point())) fail(target.description() + " is outside the window");
    int frame = 0;
    int nextTry = 0;
    std::string missed;
    // Whether it was ready in each frame of the last second, as a child does not tap what flashes into sight.
    std::deque<bool> wasReady;
    const auto obstacle = [&] {
        ++frame;
        std::string why = obstacleTo(target);
        wasReady.push_back(why.empty());
        if (std::ssize(wasReady) > kFramesPerSecond) wasReady.pop_front();
        const auto ready = std::ranges::count(wasReady, true);
        if (!why.empty() && ready > 0)
            return why + format(" in %d of the last %d frames", static_cast<int>(std::ssize(wasReady) - ready),
                                static_cast<int>(wasReady.size()));
        if (!why.empty()) return why;
        // A blank point shows nothing to wait for.
        if (target.namesNode() && 2 * ready < std::ssize(wasReady))
            return format("shows in only %d of the last %d frames", static_cast<int>(ready),
                          static_cast<int>(wasReady.size()));
        if (frame < nextTry) return missed;
        nextTry = frame + kFramesToTapAgain;
        return missed = tryPress(target);
    };
    waitUntilReady(target.description(), obstacle);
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

namespace {

/// A button or a menu answers only a finger that lifts on it, so one that grew or slid from under the finger lets the
/// tap go. A game's tool is a button that goes with the finger.
std::string whySlipped() {
    for (const Node* taker : takersOfTouch()) {
        const bool clicks = dynamic_cast<const Button*>(taker) || dynamic_cast<const Menu*>(taker);
        auto* widget = dynamic_cast<const Widget*>(taker);
        if (clicks && !dynamic_cast<const kb::GameTool*>(taker) && !widget->isHit(fingerPosition))
            return describe(*widget) + " moved from under the finger";
    }
    return "";
}

}  // namespace

void tap(const Target& target) {
    press(target);
    if (const std::string why = whySlipped(); !why.empty()) {
        cancelTouch();
        fail(target.description() + " was tapped, but " + why + " before it lifted");
    }
    release();
}

void hold(const Target& target, float seconds) {
    press(target);
    wait(seconds);
    release();
}

void waitForGoal(const Place& goal, const Node* carried) {
    const std::vector<Node*> takers = takersOfTouch();
    std::vector<const Node*> things(takers.begin(), takers.end());
    things.push_back(carried);
    waitUntilReady("the goal " + goal.description(), [&] { return obstacleToGoal(goal.target(), things); });
}

void carry(const Target& thing, const Place& goal, float speed) {
    press(thing);
    const Node* carried = thing.isPoint() ? nullptr : thing.node();
    const Vec2 grip = carried ? fingerPosition - carried->worldPosition() : Vec2();
    // As the thing sets off: on the way the game may already answer, and the goal change.
    waitForGoal(goal, carried);
    moveTo(goal.point() + grip, speed);
    if (goal.target().namesNode() && !goal.node()) {
        cancelTouch();
        fail("the goal " + goal.description() + " is gone");
    }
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

namespace {

/// Waits until the node can be looked at and what is looked at has stayed the same for a few frames.
template <typename Look>
void waitUntilUnchanged(const Target& target, const Look& look, const std::string& what) {
    constexpr int kUnchangedFrames = 6;
    decltype(look(nullptr)) last;
    int unchangedFrames = 0;
    const auto isUnchanged = [&] {
        const auto now = look(target.node());
        if (!now) return false;
        unchangedFrames = std::exchange(last, now) == now ? unchangedFrames + 1 : 0;
        return unchangedFrames >= kUnchangedFrames;
    };
    waitUntil(isUnchanged, target.description() + what);
}

/// Where a node stands and how large and how opaque it is drawn.
struct Appearance {
    Vec2 low;
    Vec2 high;
    int opacity;
    bool operator==(const Appearance&) const = default;
};

}  // namespace

void waitUntilStill(const Target& target) {
    const auto place = [](const Node* node) -> std::optional<Vec2> {
        if (!isOnScreen(node)) return std::nullopt;
        return node->worldPosition();
    };
    waitUntilUnchanged(target, place, " to come to rest");
}

void waitUntilSettled(const Target& target) {
    const auto appearance = [](const Node* node) -> std::optional<Appearance> {
        if (!isOnScreen(node)) return std::nullopt;
        return Appearance{node->toWorld({}), node->toWorld(node->contentSize().at({1, 1})), node->displayedColor().a};
    };
    waitUntilUnchanged(target, appearance, " to settle");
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

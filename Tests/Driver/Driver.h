// Plays the game as a finger would: at a fixed 60 Hz step, as fast as the machine goes, through the same input path as
// the mouse. What cannot be done throws, which ends the test with a message and a screenshot named "failed-<test>".
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "Engine/Scene/Director.h"

namespace driver {

/// How many seconds of game time the driver waits for something before it gives up.
constexpr float kPatience = 20;
/// Units a frame.
constexpr float kFingerSpeed = 8;

[[noreturn]] void fail(const std::string& why);

// Time.

void step(int frames = 1);
void wait(float seconds);
/// Steps until the condition holds, and gives the seconds that took.
float waitUntil(const std::function<bool()>& condition, const std::string& what = "a condition",
                float patience = kPatience);
/// Called after every frame, until it is replaced.
void setFrameObserver(std::function<void()> observer);

// Looking. The overlay is searched first, then the running scene.

std::vector<engine::Node*> nodesWhere(const std::function<bool(engine::Node&)>& matches);
/// By name, or by a path of names such as "tray/fan". A shown node wins over a hidden one; null when there is none.
engine::Node* find(const std::string& path);
/// The same, but the node must exist.
engine::Node& node(const std::string& path);
/// Whether a child sees the node: it and its ancestors show at an opacity a child sees, it is no speck, and at some
/// point of it in the window and inside every clipper above it enough of its light comes through what is drawn over
/// it.
bool isOnScreen(const engine::Node* node);
bool isOnScreen(const std::string& path);
/// Those of the nodes that are on screen: for many at a time the quicker.
std::vector<engine::Node*> onScreen(const std::vector<engine::Node*>& nodes);
engine::Vec2 centerOf(const engine::Node& node);
std::string nameOf(const std::type_info& type);
/// The class of the running scene's root.
std::string runningSceneName();

template <class T>
std::vector<T*> findAll() {
    std::vector<T*> all;
    for (engine::Node* node : nodesWhere([](engine::Node& node) { return dynamic_cast<T*>(&node) != nullptr; })) {
        all.push_back(dynamic_cast<T*>(node));
    }
    return all;
}

/// Every T that is on screen.
template <class T>
std::vector<T*> findAllOnScreen() {
    std::vector<T*> all;
    for (engine::Node* node :
         onScreen(nodesWhere([](engine::Node& node) { return dynamic_cast<T*>(&node) != nullptr; }))) {
        all.push_back(dynamic_cast<T*>(node));
    }
    return all;
}

template <class T>
T* find() {
    const std::vector<T*> all = findAll<T>();
    return all.empty() ? nullptr : all.front();
}

template <class T>
T& node(const std::string& path) {
    auto* found = dynamic_cast<T*>(&node(path));
    if (!found) fail('"' + path + "\" is no " + nameOf(typeid(T)));
    return *found;
}

/// Waits until a T is running and no change of scene is under way.
template <class T>
T& waitFor(float patience = kPatience) {
    waitUntil([] { return !engine::director().isChangingScene() && find<T>(); }, nameOf(typeid(T)), patience);
    return *find<T>();
}

/// Waits until the node is on screen, and fails naming what still hid, covered or cut it off.
engine::Node& waitFor(const std::string& path, float patience = kPatience);

/// Writes build/screens/<label>/<name>.png, unless KELBRA_NO_SCREENSHOTS is set.
void screenshot(const std::string& name);

// The finger.

/// What the finger presses: a node (given, or by its name or path) at its centre, or a point on the node that the
/// player means there. The press counts only when that node takes the touch; where the node holds the one that
/// takes it, such as a page of buttons, the target says which one may, or that any one may.
class Target {
public:
    Target(const char* path) : path_(path) {}
    Target(std::string path) : path_(std::move(path)) {}
    Target(engine::Node* node) : path_(node ? node->name() : "(null)"), node_(node), isGiven_(true) {}
    Target(engine::Node& node) : Target(&node) {}
    template <class T>
    Target(const engine::Ref<T>& node) : Target(node.get()) {}

    /// A point on the node meant there: a tool's grip, a card, a fish.
    friend Target pointOn(const Target& meant, engine::Vec2 point);
    /// A point where the player means no node in particular, such as a blank stretch of a canvas. Whatever lies there
    /// may take the touch, or nothing.
    friend Target anyNodeAt(engine::Vec2 point);
    /// Any node inside the one meant may take the touch: a game's layer whose pieces answer for it.
    friend Target anyChildOf(const Target& container);
    /// The node of that name inside the one meant takes the touch.
    Target takenBy(std::string child) const;
    /// A listener that lies under what is drawn and answers wherever the player taps, such as the page of a drama
    /// that goes on to the next line: pictures over it hide nothing.
    friend Target underPictures(const Target& listener);
    /// The node meant, a picture that does not listen, is pressed where the listener that holds it takes the touch
    /// for it, as a game's layer does for what lies on its field: the node must show at the point, and what the
    /// listener draws over it hides it as anything else does.
    Target heardBy(engine::Node& listener) const;

    bool isPoint() const { return point_.has_value(); }
    /// Whether some node must take the touch.
    bool namesNode() const { return !isBlank_; }
    /// The node meant; null for a point that names none.
    engine::Node* node() const;
    /// The point, or where the centre of the node shows.
    engine::Vec2 point() const;
    bool isUnderPictures() const { return isUnderPictures_; }
    /// The listener that must take the touch: the node meant, or the one that hears for it.
    engine::Node* listener() const;
    /// Whether the node that took a touch counts as this target's.
    bool isTakenBy(const engine::Node& taker) const;
    std::string description() const;

private:
    Target() = default;

    std::string path_;
    engine::WeakRef<engine::Node> node_;
    bool isGiven_ = false;
    std::optional<engine::Vec2> point_;
    bool isBlank_ = false;
    bool anyChild_ = false;
    bool isUnderPictures_ = false;
    std::string child_;
    engine::WeakRef<engine::Node> hearer_;
    bool isHeard_ = false;
};

Target pointOn(const Target& meant, engine::Vec2 point);
Target anyNodeAt(engine::Vec2 point);
Target anyChildOf(const Target& container);
Target underPictures(const Target& listener);

/// Where the finger goes: a target, or any point of the world.
class Place {
public:
    Place(engine::Vec2 point) : target_(anyNodeAt(point)) {}
    Place(float x, float y) : Place(engine::Vec2(x, y)) {}
    template <class T>
    requires std::constructible_from<Target, T&&> Place(T&& target) : target_(std::forward<T>(target)) {}

    const Target& target() const { return target_; }
    engine::Node* node() const { return target_.node(); }
    engine::Vec2 point() const { return target_.point(); }
    std::string description() const { return target_.description(); }

private:
    Target target_;
};

/// Waits until the target is ready as far as can be seen (shown in the window at an opacity that a child sees,
/// enabled, and at the point neither under a listener that takes the touch there nor under a picture), and has been so
/// in at least half the frames of the last second that it was watched, then puts the finger down. When something else
/// takes the touch, such as a listener above that draws nothing, the finger lifts there, as a child's tap ends, and
/// comes down again a moment later. After the driver's patience it fails, naming what keeps the finger from the
/// target or what took the touch.
void press(const Target& target);
/// Moves the finger in a straight line, one move event a frame. It fails when the place is outside the window.
void moveTo(const Place& place, float speed = kFingerSpeed);
void release();
engine::Vec2 finger();

void tap(const Target& target);
void hold(const Target& target, float seconds);
/// Picks a thing up and brings its anchor to the goal (the finger itself, when it began at a point), without letting
/// go. A goal that names a node must be ready as a press's target is, apart from what is carried, when the thing sets
/// off, and must still be there when it arrives; at a goal given as a point something other than what is carried must
/// be drawn that a child sees.
void carry(const Target& thing, const Place& goal, float speed = kFingerSpeed);
/// Waits until the goal is ready for what the finger holds, the node carried among it, as `carry` does as the thing
/// sets off, and fails naming what keeps it.
void waitForGoal(const Place& goal, const engine::Node* carried = nullptr);
/// Carries, then lets go.
void drag(const Target& thing, const Place& goal, float speed = kFingerSpeed);
/// A quick stroke.
void swipe(const Target& start, engine::Vec2 offset);
/// Moves the finger, which is down, to and fro about where it is until the condition holds.
void rubUntil(const std::function<bool()>& condition, engine::Vec2 reach = {12, 0}, float patience = kPatience);
/// Waits until a node has stopped sliding.
void waitUntilStill(const Target& target);
/// Waits until a node shows and has stopped moving, growing and fading, as a dialog has once it is in.
void waitUntilSettled(const Target& target);

/// The nodes that took the touch under way; empty when none did, or the finger is up.
std::vector<engine::Node*> takersOfTouch();
/// Whether the target took the touch under way.
bool tookTouch(const Target& target);
/// Names the takers of the touch under way, for a failure.
std::string whoTookTouch();

void pressBack();
/// Leans the device for a time; x is about 0.6 for an arrow key.
void tilt(float x, float seconds);

}  // namespace driver

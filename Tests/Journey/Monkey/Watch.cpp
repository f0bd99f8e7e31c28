/*
 * Follows the scene stack from frame to frame and fails when it, a scene that was left or a
 * looping sound breaks the rules. look() first lets followStack() bring stack_ up to date and hand
 * vanished scenes to left_, and the checks then rely on both. Scenes are held by weak references,
 * so that the watch does not itself keep alive what should be freed.
 */
#include "Tests/Journey/Monkey/Watch.h"

#include "Common/Scenes/VXIAPScene.h"
#include "Tests/Driver/Driver.h"

using namespace driver;
using namespace engine;

namespace monkey {
namespace {

/// An activity, its mini-scene, the arcade's list, a game and its pause page, with two to spare.
constexpr int kDeepestPile = 7;
/// Long enough for the slowest transition.
constexpr int kGraceFrames = 3 * kFramesPerSecond;

/// These replace what came before them, and are never pushed.
const std::set<std::string> kPlaces = {"StartScene", "MapScene",  "WorkPlaceMapScene", "ShopScene",
                                       "ParkScene",  "HomeScene", "HandBookScene",     "kb::DramaScene"};

// The last Layer among the children names the screen, but those that come after a VXIAPScene do
// not count. A scene without layers goes by its own type.
std::string screenName(const Scene& scene) {
    std::string name = nameOf(typeid(scene));
    for (const Ref<Node>& child : scene.children()) {
        if (dynamic_cast<Layer*>(child.get())) name = nameOf(typeid(*child));
        if (dynamic_cast<VXIAPScene*>(child.get())) break;
    }
    return name;
}

}  // namespace

Watch::Watch() : floor_(director().sceneCount()) {}

void Watch::look() {
    // The stack is in flux during a transition, so it is judged once the change is over.
    if (director().isChangingScene()) return;
    followStack();
    checkStack();
    checkLeftScenes();
    checkLoops();
}

void Watch::followStack() {
    const int depth = director().sceneCount();
    Scene* running = director().runningScene();
    // Sinks when the test's own scenes are popped, so that what is opened later counts from the
    // new bottom.
    floor_ = std::min(floor_, depth);
    // The sizes are compared first, as stack_ is empty at the first look and has no back().
    if (std::ssize(stack_) != depth || stack_.back().scene.get() != running) {
        // Starts at the new top. When B is popped from A, B, the depth is 1: level 0 is A, which
        // is running and skipped, and level 1 is B, which goes to left_. After a push the loop
        // finds nothing.
        for (int level = depth - 1; level < std::ssize(stack_); ++level) {
            if (stack_[level].scene.get() == running) continue;
            left_.push_back({stack_[level].scene, stack_[level].name, director().frameCount()});
        }
        // Levels that were never seen on top stay empty and are described as "(unseen)".
        stack_.resize(depth);
        stack_.back() = {running, screenName(*running)};
    }
    stack_.back().lastFrame = director().frameCount();
}

void Watch::checkStack() const {
    // With a floor of 1, the eighth scene on the stack is the one that fails.
    const int pile = std::ssize(stack_) - floor_;
    if (pile >= kDeepestPile) fail("the scene stack grows:" + describeStack());
    if (pile > 0 && kPlaces.contains(stack_.back().name)) fail("a dead scene is on the stack:" + describeStack());
}

void Watch::checkLeftScenes() {
    std::erase_if(left_, [](const Seen& seen) { return !seen.scene; });
    for (const Seen& seen : left_) {
        // Here lastFrame is the frame in which the scene was found to have left.
        if (director().frameCount() - seen.lastFrame > kGraceFrames) fail(seen.name + " was left but is not freed");
    }
}

void Watch::checkLoops() {
    for (const audio::Effect& effect : audio::activeEffects()) {
        if (!effect.loop || effect.paused) continue;
        // A loop belongs to the scene on top when it was first noticed. The grace period runs
        // while another scene is on top, and starts afresh whenever the owner is seen running.
        Seen& owner = loopOwners_.try_emplace(effect.id, stack_.back()).first->second;
        if (owner.scene.get() == director().runningScene()) owner.lastFrame = director().frameCount();
        if (director().frameCount() - owner.lastFrame > kGraceFrames)
            fail(effect.file + " goes on without " + owner.name);
    }
}

std::string Watch::describeStack() const {
    std::string text;
    for (const Seen& seen : stack_) text += ' ' + (seen.name.empty() ? "(unseen)" : seen.name);
    return text;
}

}  // namespace monkey

// The driver's clock and eyes.
#include <cxxabi.h>

#include <unistd.h>

#include <cstdio>

#include "Engine/Graphics/Screenshot.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/EngineTest.h"
#include "Tests/Driver/Sight.h"
#include "Tests/Driver/Stopwatch.h"

using namespace engine;

namespace driver {
namespace {

// Empty until a test sets it; there is room for one observer, so setting another replaces it.
std::function<void()> frameObserver;

// Matches the last part of the path against the node's name and the rest against any ancestor, so
// levels may be skipped: "Menu/Play" finds a Play at any depth under a Menu. Each ancestor is
// tried, since a nearer one of the right name may lack the rest of the path above it.
bool endsWithPath(const Node* node, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (node->name() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    for (const Node* above = node->parent(); above; above = above->parent()) {
        if (endsWithPath(above, path.substr(0, slash))) return true;
    }
    return false;
}

void saveScreenshot(const std::string& name) {
    const float pixelsPerUnit = std::min(director().frameSize().width / windowSize().width, kContentScale);
    // Tests that share a playthrough may take the same picture at the same time.
    const std::string draft = screenshotFolder() + format("draft-%d.png", ::getpid());
    const SightScope scope;
    takeScreenshot(pixelsPerUnit).save(draft);
    // Renaming within one folder replaces the old picture in a single step, so no half-written
    // file ever bears the final name.
    std::rename(draft.c_str(), (screenshotFolder() + name + ".png").c_str());
}

}  // namespace

void fail(const std::string& why) {
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // A parameterized test has a slash in its name, which in a file name would point into another
    // folder.
    std::ranges::replace(test, '/', '-');
    saveScreenshot("failed-" + test);
    throw std::runtime_error(format("%s (in %s, frame %ld; see failed-%s.png)", why.c_str(), runningSceneName().c_str(),
                                    director().frameCount(), test.c_str()));
}

void setFrameObserver(std::function<void()> observer) {
    frameObserver = std::move(observer);
}

void step(int frames) {
    for (int i = 0; i < frames; ++i) {
        gameStopwatch().time([] { director().step(); });
        if (frameObserver) frameObserver();
    }
}

void wait(float seconds) {
    step(std::lround(seconds * kFramesPerSecond));
}

// Checks before the first step, so a condition that already holds costs no frame and returns 0.
// The result is game time counted in frames, not time on the wall clock. At 60 frames a second, a
// patience of 2 gives up after 121 steps, the first count above 120.
float waitUntil(const std::function<bool()>& condition, const std::string& what, float patience) {
    int frames = 0;
    for (; !condition(); ++frames) {
        if (frames > patience * kFramesPerSecond) fail(format("waited %g s for %s", patience, what.c_str()));
        step();
    }
    return frames * kFrameSeconds;
}

// Nodes of the overlay come before those of the scene, which decides whom `find` prefers among
// equals. The pointers are borrowed, so look again after a step that may remove nodes.
std::vector<Node*> nodesWhere(const std::function<bool(Node&)>& matches) {
    std::vector<Node*> found;
    for (Node* root : std::initializer_list<Node*>{director().overlay(), director().runningScene()}) {
        if (!root) continue;
        root->walk([&](Node& node) {
            if (matches(node)) found.push_back(&node);
        });
    }
    return found;
}

// Prefers a node seen on screen, then one merely shown, then the first of that name, so a hidden
// node can be returned; null only when none matches.
Node* find(const std::string& path) {
    const std::vector<Node*> named = nodesWhere([&](Node& node) { return endsWithPath(&node, path); });
    // Only between nodes of one name is it worth looking which a child sees.
    if (named.size() == 1) return named.front();
    for (Node* node : named) {
        if (isOnScreen(node)) return node;
    }
    for (Node* node : named) {
        if (node->isShown()) return node;
    }
    return named.empty() ? nullptr : named.front();
}

Node& node(const std::string& path) {
    Node* found = find(path);
    if (!found) fail("there is no \"" + path + '"');
    return *found;
}

Vec2 centerOf(const Node& node) {
    return node.toWorld(node.contentSize().center());
}

bool isOnScreen(const Node* node) {
    return node && whySeenNowhere(*node).empty();
}

// Asks about all the nodes in one call, so that their points are read together rather than node by
// node; keeps the given order.
std::vector<Node*> onScreen(const std::vector<Node*>& nodes) {
    const std::vector<std::string> why = whySeenNowhere(std::vector<const Node*>(nodes.begin(), nodes.end()));
    std::vector<Node*> seen;
    for (size_t index = 0; index < nodes.size(); ++index) {
        if (why[index].empty()) seen.push_back(nodes[index]);
    }
    return seen;
}

bool isOnScreen(const std::string& path) {
    return isOnScreen(find(path));
}

// Looks the path up anew each frame, because the node may be replaced while waiting, and holds out
// until the scene has stopped changing even if the node already shows.
Node& waitFor(const std::string& path, float patience) {
    const auto whyNotYet = [&]() -> std::string {
        if (director().isChangingScene()) return "the scene is still changing";
        const Node* found = find(path);
        if (!found) return "there is none";
        const std::string why = whySeenNowhere(*found);
        return why.empty() ? "" : "it " + why;
    };
    std::string why;
    for (int frames = 0; !(why = whyNotYet()).empty(); step()) {
        if (++frames > patience * kFramesPerSecond)
            fail(format("waited %g s for \"%s\", but %s", patience, path.c_str(), why.c_str()));
    }
    return node(path);
}

std::string nameOf(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence free as the deleter; it gives null on
    // failure, and then the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string runningSceneName() {
    const Scene* scene = director().runningScene();
    if (!scene) return "no scene";
    // A scene with children is named after the type of its first child, an empty one after its
    // own.
    return nameOf(scene->childCount() > 0 ? typeid(*scene->children().front()) : typeid(*scene));
}

void screenshot(const std::string& name) {
    // Any value of the variable, even an empty one, turns these pictures off; `fail` saves its own
    // regardless.
    if (!std::getenv("KELBRA_NO_SCREENSHOTS")) saveScreenshot(name);
}

}  // namespace driver

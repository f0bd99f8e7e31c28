// The driver's eyes on what is drawn.
#include "Tests/Driver/Sight.h"

#include <unordered_map>

#include "Engine/Graphics/ClippingNode.h"
#include "Engine/Widgets/Panel.h"
#include "Engine/Widgets/Widget.h"
#include "Tests/Driver/DrawWitness.h"
#include "Tests/Driver/Driver.h"
#include "Toolkit/Guides/GameGuideNode.h"

using namespace engine;

namespace driver {
namespace {

const Node* clipperAway(const Node& node, Vec2 world) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        auto* panel = dynamic_cast<const Panel*>(above);
        if (panel && panel->clips() && !panel->containsWorldPoint(world)) return above;
        if (dynamic_cast<const ClippingNode*>(above) && !above->worldBoundingBox().contains(world)) return above;
    }
    return nullptr;
}

bool isGuideFinger(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (dynamic_cast<const GameGuideNode*>(above)) return true;
    }
    return false;
}

/// Every node in the order in which the next frame draws it, last first: the overlay, then the running scene.
std::vector<Node*> drawnFromTheTop() {
    std::vector<Node*> nodes;
    const auto collect = [&nodes](Node* root) {
        if (!root) return;
        const auto first = std::ssize(nodes);
        root->walk([&nodes](Node& node) { nodes.push_back(&node); });
        std::stable_sort(nodes.begin() + first, nodes.end(),
                         [](const Node* a, const Node* b) { return a->globalZOrder() < b->globalZOrder(); });
    };
    collect(director().runningScene());
    collect(director().overlay());
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

/// What a node lets through of the light of what lies under it, at one point, and in which order they are drawn.
struct Sight {
    long frame = -1;
    Vec2 point;
    std::vector<Node*> fromTheTop;
    std::unordered_map<const Node*, float> through;
};

Sight lastSight;

/// Whether the node may draw at the point at all: it runs, shows, is not faded out and is not clipped away there.
bool mayDrawAt(const Node& node, Vec2 point) {
    return node.isRunning() && node.isShown() && node.displayedColor().a > 0 && !clipperAway(node, point);
}

/// What the engine draws at the point now: read once a frame and point, and again after the finger has moved.
const Sight& sightAt(Vec2 point) {
    if (lastSight.frame == director().frameCount() && lastSight.point == point) return lastSight;
    lastSight = {director().frameCount(), point, drawnFromTheTop(), {}};
    std::vector<Node*> drawing;
    for (Node* node : lastSight.fromTheTop) {
        if (mayDrawAt(*node, point) && !isGuideFinger(*node)) drawing.push_back(node);
    }
    const std::vector<float> through = DrawWitness::lightThrough(drawing, point);
    for (size_t index = 0; index < drawing.size(); ++index) lastSight.through[drawing[index]] = through[index];
    return lastSight;
}

float lightThrough(const Sight& sight, const Node* node) {
    const auto found = sight.through.find(node);
    return found == sight.through.end() ? 1 : found->second;
}

/// What a node must let through at the least for a child to count it as drawn there, however faintly.
constexpr float kDrawsNothing = 1 - 2.0f / 255;
/// A node that lets through more than this of the light under it is not named among those that hide it.
constexpr float kNamedThrough = 0.9f;

std::string describe(const Node& node) {
    return '"' + node.name() + "\", a " + nameOf(typeid(node));
}

/// How many pixels the node covers on the screen: its own box, or, for one that has no size, the largest of its
/// children's.
float pixelsCovered(const Node& node) {
    const Size size = node.contentSize();
    if (size.width <= 0 || size.height <= 0) {
        float most = 0;
        for (const Ref<Node>& child : node.children()) {
            if (child->isVisible()) most = std::max(most, pixelsCovered(*child));
        }
        return most;
    }
    const Affine world = node.worldTransform();
    const float pixelsPerUnit = director().frameSize().width / windowSize().width;
    return std::abs(world.a * world.d - world.b * world.c) * size.width * size.height * pixelsPerUnit * pixelsPerUnit;
}

}  // namespace

int seenOpacityOf(const Node& node) {
    int opacity = node.displayedColor().a;
    for (const Ref<Node>& child : node.children()) {
        if (opacity >= kSeenOpacity) break;
        if (child->isVisible()) opacity = std::max(opacity, seenOpacityOf(*child));
    }
    return opacity;
}

bool isInWindow(Vec2 point) {
    return Rect({}, windowSize()).contains(point);
}

std::string whyUnseen(const Node& node, Vec2 point) {
    if (!node.isRunning() || !node.isShown()) return "is hidden";
    const Affine world = node.worldTransform();
    if (world.a * world.d == world.b * world.c) return "is scaled away";
    if (const float pixels = pixelsCovered(node); pixels > 0 && pixels < kSpeckPixels)
        return format("is a speck, %.2g pixels on screen", pixels);
    if (const int opacity = seenOpacityOf(node); opacity < kSeenOpacity)
        return format("is too faint to be seen, at opacity %d", opacity);
    if (!isInWindow(point)) return format("is off screen, at (%g, %g)", point.x, point.y);
    if (const Node* clipper = clipperAway(node, point)) return "is cut off by \"" + clipper->name() + '"';
    return "";
}

Cover coverOver(const Node& node, Vec2 point, std::span<const Node* const> passedOver) {
    const auto isPassedOver = [&](const Node* drawn) {
        return std::ranges::any_of(passedOver, [&](const Node* over) { return over && drawn->isInside(over); });
    };
    const Sight& sight = sightAt(point);
    Cover cover;
    for (const Node* drawn : sight.fromTheTop) {
        if (drawn->isInside(&node)) break;
        const float own = lightThrough(sight, drawn);
        if (isPassedOver(drawn) || own > kDrawsNothing) continue;
        cover.through *= own;
        cover.over.push_back(drawn);
    }
    // Named are the darkest, and any other that takes a share of the light worth telling.
    std::ranges::stable_sort(cover.over, {}, [&](const Node* drawn) { return lightThrough(sight, drawn); });
    const auto faint =
        std::ranges::find_if(cover.over, [&](const Node* drawn) { return lightThrough(sight, drawn) > kNamedThrough; });
    cover.over.erase(cover.over.empty() ? faint : std::max(faint, cover.over.begin() + 1), cover.over.end());
    return cover;
}

std::string whyHiddenUnder(const Node& node, Vec2 point, std::span<const Node* const> passedOver) {
    const Cover cover = coverOver(node, point, passedOver);
    if (cover.through * 255 > 255 - kHidingOpacity) return "";
    std::string names;
    for (size_t index = 0; index < cover.over.size(); ++index) {
        names += (index == 0 ? "" : index + 1 == cover.over.size() ? " and " : ", ") + describe(*cover.over[index]);
    }
    if (cover.over.size() == 1) return "is hidden under " + names;
    return format("is hidden under %s, which together let through %d%% of its light", names.c_str(),
                  static_cast<int>(std::lround(cover.through * 100)));
}

bool seemsToTake(const Node& listener, Vec2 point) {
    if (auto* widget = dynamic_cast<const Widget*>(&listener)) return widget->takesTouchAt(point);
    if (!listener.isShown() || (listener.contentSize() != Size() && !listener.containsWorldPoint(point))) return false;
    const Sight& sight = sightAt(point);
    bool shows = false;
    const_cast<Node&>(listener).walk([&](Node& node) { shows = shows || lightThrough(sight, &node) <= kDrawsNothing; });
    return shows;
}

}  // namespace driver

// The driver's eyes on what is drawn.
#include "Tests/Driver/Sight.h"

#include <map>
#include <optional>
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

bool hasSize(const Node& node) {
    return node.contentSize().width > 0 && node.contentSize().height > 0;
}

/// Whether the node may draw anywhere: it runs, shows, is not faded out and is none of the guide's fingers.
bool mayDraw(const Node& node) {
    return node.isRunning() && node.isShown() && node.displayedColor().a > 0 && !isGuideFinger(node);
}

/// What a node must let through at the least for a child to count it as drawn there, however faintly.
constexpr float kDrawsNothing = 1 - 2.0f / 255;

/// A node that draws at a point: its place in the order of drawing, and how much of the light under it it lets through.
struct Drawn {
    size_t place;
    float through;
};

using PointKey = std::pair<float, float>;

/// What has been read at one point: those drawn there of the nodes above a place in the order of drawing.
struct PointSight {
    size_t readAbove = 0;
    /// From the top.
    std::vector<Drawn> drawn;
};

/// What the engine draws in one frame: the nodes in the order in which it draws them, and those that draw at each
/// point asked about in that frame. Only what is drawn over the nodes looked at is read.
struct FrameSight {
    long frame = -1;
    WeakRef<Scene> scene;
    std::vector<WeakRef<Node>> fromTheTop;
    std::unordered_map<const Node*, size_t> places;
    /// The places in `fromTheTop` of those that may draw, and the boxes that they draw within: the engine draws a
    /// node that has a size inside its box, and one without a size wherever it likes.
    std::vector<size_t> drawing;
    std::vector<std::optional<Rect>> drawnWithin;
    std::map<PointKey, PointSight> points;

    const std::vector<Drawn>& at(Vec2 point) const { return points.at({point.x, point.y}).drawn; }
    Node* node(const Drawn& drawn) const { return fromTheTop[drawn.place].get(); }
    /// The first place and the one past the last of the nodes in the subtree, the node's own included.
    std::pair<size_t, size_t> placesOf(const Node& node) const {
        size_t first = fromTheTop.size(), last = 0;
        const_cast<Node&>(node).walk([&](Node& inside) {
            const auto found = places.find(&inside);
            if (found == places.end()) return;
            first = std::min(first, found->second);
            last = std::max(last, found->second + 1);
        });
        return {first, std::max(first, last)};
    }
};

/// The sight of the frame under way, begun afresh once the game has stepped or the scene has changed.
FrameSight& thisFrame() {
    static FrameSight sight;
    if (sight.frame == director().frameCount() && sight.scene.get() == director().runningScene()) return sight;
    sight = {.frame = director().frameCount(), .scene = director().runningScene()};
    for (Node* node : drawnFromTheTop()) {
        if (mayDraw(*node)) {
            sight.drawing.push_back(sight.fromTheTop.size());
            sight.drawnWithin.push_back(hasSize(*node) ? std::optional(node->worldBoundingBox()) : std::nullopt);
        }
        sight.places.emplace(node, sight.fromTheTop.size());
        sight.fromTheTop.emplace_back(node);
    }
    return sight;
}

/// The nodes from one place to another that may draw at the point, with their places.
DrawWitness::Look candidatesAt(const FrameSight& sight, Vec2 point, size_t from, size_t to,
                               std::vector<size_t>& places) {
    DrawWitness::Look look{point, {}};
    for (size_t index = std::ranges::lower_bound(sight.drawing, from) - sight.drawing.begin();
         index < sight.drawing.size() && sight.drawing[index] < to; ++index) {
        const std::optional<Rect>& within = sight.drawnWithin[index];
        Node* node = sight.fromTheTop[sight.drawing[index]].get();
        if (!node || (within && !within->contains(point)) || clipperAway(*node, point)) continue;
        look.nodes.push_back(node);
        places.push_back(sight.drawing[index]);
    }
    return look;
}

/// A point to read what is drawn at, over a place in the order of drawing.
struct Reading {
    Vec2 point;
    size_t above;
};

/// What the engine draws at those points now, each over its place, all read in one pass, each once a frame.
const FrameSight& sightAt(std::span<const Reading> readings) {
    FrameSight& sight = thisFrame();
    std::vector<DrawWitness::Look> looks;
    std::vector<std::vector<size_t>> places;
    std::vector<PointSight*> read;
    for (const auto& [point, above] : readings) {
        PointSight& seen = sight.points[{point.x, point.y}];
        if (seen.readAbove >= above) continue;
        places.emplace_back();
        looks.push_back(candidatesAt(sight, point, std::exchange(seen.readAbove, above), above, places.back()));
        read.push_back(&seen);
    }
    const std::vector<std::vector<float>> through = DrawWitness::lightThrough(looks);
    for (size_t look = 0; look < looks.size(); ++look) {
        for (size_t index = 0; index < places[look].size(); ++index) {
            if (through[look][index] <= kDrawsNothing)
                read[look]->drawn.push_back({places[look][index], through[look][index]});
        }
    }
    return sight;
}

const FrameSight& sightAt(Vec2 point, size_t above) {
    const Reading reading{point, above};
    return sightAt(std::span(&reading, 1));
}

/// How far down what is drawn must be read to tell whether the node shows: to its own top, or, for one without a size,
/// which is seen where it or a node inside it draws, to its bottom.
size_t readingDepthFor(const FrameSight& sight, const Node& node) {
    const auto [first, end] = sight.placesOf(node);
    return hasSize(node) ? first : end;
}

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

/// Whether the node, or a node inside it, draws something at the point, however faintly.
bool drawsAt(const Node& node, Vec2 point) {
    const FrameSight& sight = thisFrame();
    const auto [first, end] = sight.placesOf(node);
    return std::ranges::any_of(sightAt(point, end).at(point), [&](const Drawn& drawn) {
        const Node* inside = sight.node(drawn);
        return drawn.place >= first && inside && inside->isInside(&node);
    });
}

Rect unite(const Rect& a, const Rect& b) {
    const Vec2 low(std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY()));
    const Vec2 high(std::max(a.maxX(), b.maxX()), std::max(a.maxY(), b.maxY()));
    return {low, Size(high.x - low.x, high.y - low.y)};
}

std::optional<Rect> overlap(const Rect& a, const Rect& b) {
    if (!a.intersects(b)) return std::nullopt;
    const Vec2 low(std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY()));
    const Vec2 high(std::min(a.maxX(), b.maxX()), std::min(a.maxY(), b.maxY()));
    return Rect(low, Size(high.x - low.x, high.y - low.y));
}

/// Where the node may show in the world: its box, or, for one that has no size, the boxes of the shown nodes that it
/// holds taken together; none when it holds nothing with a size.
std::optional<Rect> boxOf(const Node& node) {
    if (hasSize(node)) return node.worldBoundingBox();
    std::optional<Rect> box;
    for (const Ref<Node>& child : node.children()) {
        const std::optional<Rect> part = child->isVisible() ? boxOf(*child) : std::nullopt;
        if (part) box = box ? unite(*box, *part) : *part;
    }
    return box;
}

/// The part of the box that lies in the window and inside every clipping node and clipping panel above the node.
std::optional<Rect> shownPartOf(const Node& node, const Rect& box) {
    std::optional<Rect> shown = overlap(box, Rect({}, windowSize()));
    for (const Node* above = node.parent(); above && shown; above = above->parent()) {
        auto* panel = dynamic_cast<const Panel*>(above);
        if ((panel && panel->clips()) || dynamic_cast<const ClippingNode*>(above))
            shown = overlap(*shown, above->worldBoundingBox());
    }
    return shown;
}

/// Points spread evenly over the part of the node that may show, its middle among them: a node partly covered, cut
/// off or off screen still shows to a child at one of them.
std::vector<Vec2> pointsOver(const Node& node, const Rect& shown) {
    constexpr int kAcross = 5;
    std::vector<Vec2> points;
    for (int row = 0; row < kAcross; ++row) {
        for (int column = 0; column < kAcross; ++column) {
            const Vec2 point = shown.origin + Vec2(shown.size.width * (column + 0.5f) / kAcross,
                                                   shown.size.height * (row + 0.5f) / kAcross);
            // A turned node does not fill its upright box.
            if (!hasSize(node) || node.containsWorldPoint(point)) points.push_back(point);
        }
    }
    return points;
}

/// Why the node is off screen or cut off at the point; empty when it lies in the window and inside every clipper.
std::string whyCutOff(const Node& node, Vec2 point) {
    if (!isInWindow(point)) return format("is off screen, at (%g, %g)", point.x, point.y);
    if (const Node* clipper = clipperAway(node, point)) return "is cut off by \"" + clipper->name() + '"';
    return "";
}

/// Why a child would not see the node anywhere, whatever the point: hidden, scaled away or to a speck, or faded.
std::string whyUnseenAnywhere(const Node& node) {
    if (!node.isRunning() || !node.isShown()) return "is hidden";
    const Affine world = node.worldTransform();
    if (world.a * world.d == world.b * world.c) return "is scaled away";
    if (const float pixels = pixelsCovered(node); pixels > 0 && pixels < kSpeckPixels)
        return format("is a speck, %.2g pixels on screen", pixels);
    if (const int opacity = seenOpacityOf(node); opacity < kSeenOpacity)
        return format("is too faint to be seen, at opacity %d", opacity);
    return "";
}

/// Why a child would not see the node, seen anywhere else, at that point; a node without a size shows only where it
/// or a node inside it draws.
std::string whyUnseenThere(const Node& node, Vec2 point) {
    if (std::string why = whyCutOff(node, point); !why.empty()) return why;
    if (!hasSize(node) && !drawsAt(node, point)) return format("draws nothing at (%g, %g)", point.x, point.y);
    return whyHiddenUnder(node, point);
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

float ownLightThrough(const Node& node, Vec2 point) {
    const DrawWitness::Look look{point, {const_cast<Node*>(&node)}};
    return DrawWitness::lightThrough({&look, 1}).front().front();
}

bool isInWindow(Vec2 point) {
    return Rect({}, windowSize()).contains(point);
}

std::string whyUnseen(const Node& node, Vec2 point) {
    if (std::string why = whyUnseenAnywhere(node); !why.empty()) return why;
    return whyCutOff(node, point);
}

std::vector<std::string> whySeenNowhere(std::span<const Node* const> nodes) {
    /// Where a child looks for one node.
    struct Glance {
        /// Whether the node may yet be seen at the points not read.
        bool open = false;
        std::optional<Rect> shown;
        Vec2 middle;
        std::vector<Vec2> points;
    };
    std::vector<std::string> why(nodes.size());
    std::vector<Glance> glances(nodes.size());
    // First every middle, then spread over what of each shows wherever its middle did not, each in one pass.
    const auto readPoints = [&] {
        std::vector<Reading> readings;
        for (size_t index = 0; index < nodes.size(); ++index) {
            if (!glances[index].open) continue;
            const size_t depth = readingDepthFor(thisFrame(), *nodes[index]);
            for (const Vec2 point : glances[index].points) readings.push_back({point, depth});
        }
        sightAt(readings);
    };
    for (size_t index = 0; index < nodes.size(); ++index) {
        const Node& node = *nodes[index];
        if (!(why[index] = whyUnseenAnywhere(node)).empty()) continue;
        const std::optional<Rect> box = boxOf(node);
        const Vec2 middle = box ? box->center() : node.worldPosition();
        glances[index] = {true, box ? shownPartOf(node, *box) : std::nullopt, middle};
        if (whyCutOff(node, middle).empty()) glances[index].points = {middle};
    }
    readPoints();
    for (size_t index = 0; index < nodes.size(); ++index) {
        Glance& glance = glances[index];
        if (!glance.open) continue;
        why[index] = whyUnseenThere(*nodes[index], glance.middle);
        glance.open = !why[index].empty() && glance.shown;
        if (glance.open) glance.points = pointsOver(*nodes[index], *glance.shown);
    }
    readPoints();
    for (size_t index = 0; index < nodes.size(); ++index) {
        const Node& node = *nodes[index];
        const Glance& glance = glances[index];
        if (!glance.open) continue;
        if (std::ranges::any_of(glance.points, [&](Vec2 point) { return whyUnseenThere(node, point).empty(); })) {
            why[index].clear();
        } else if (!whyCutOff(node, glance.middle).empty()) {
            // Where the middle is cut off, what keeps the child from the part that is not tells more.
            why[index] = whyUnseenThere(node, glance.shown->center());
        }
    }
    return why;
}

std::string whySeenNowhere(const Node& node) {
    const Node* const one[] = {&node};
    return whySeenNowhere(one).front();
}

Cover coverOver(const Node& node, Vec2 point, std::span<const Node* const> passedOver) {
    const auto isPassedOver = [&](const Node* drawn) {
        return std::ranges::any_of(passedOver, [&](const Node* over) { return over && drawn->isInside(over); });
    };
    const size_t itsTop = thisFrame().placesOf(node).first;
    const FrameSight& sight = sightAt(point, itsTop);
    std::vector<std::pair<const Node*, float>> over;
    Cover cover;
    for (const Drawn& drawn : sight.at(point)) {
        if (drawn.place >= itsTop) break;
        const Node* above = sight.node(drawn);
        if (!above || isPassedOver(above)) continue;
        cover.through *= drawn.through;
        over.emplace_back(above, drawn.through);
    }
    // Named are the darkest, and any other that takes a share of the light worth telling.
    std::ranges::stable_sort(over, {}, &std::pair<const Node*, float>::second);
    for (const auto& [above, through] : over) {
        if (through > kNamedThrough && !cover.over.empty()) break;
        cover.over.push_back(above);
    }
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
    return drawsAt(listener, point);
}

}  // namespace driver

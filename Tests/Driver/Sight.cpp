// The driver's eyes on what is drawn.
#include "Tests/Driver/Sight.h"

#include <map>
#include <optional>
#include <unordered_map>

#include "Engine/Graphics/ClippingNode.h"
#include "Engine/Graphics/ColorLayer.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Transition.h"
#include "Engine/Widgets/Panel.h"
#include "Engine/Widgets/Widget.h"
#include "Tests/Driver/DrawWitness.h"
#include "Tests/Driver/Driver.h"
#include "Toolkit/Guides/GameGuideNode.h"

using namespace engine;

namespace driver {
namespace {

/// How a tilted layer shows what it holds: turned about a level line and in perspective, as the renderer leans it.
struct Tilt {
    float sine;
    float cosine;
    float pivotY;

    float slope() const { return sine / (kTiltEyeDistance * windowSize().height); }
    Vec2 seen(Vec2 flat) const {
        const Vec2 middle = windowSize().center();
        const float height = flat.y - pivotY;
        const float w = 1 - height * slope();
        return {middle.x + (flat.x - middle.x) / w, middle.y + (pivotY + height * cosine - middle.y) / w};
    }
    Vec2 flat(Vec2 seen) const {
        const Vec2 middle = windowSize().center();
        const float height = (seen.y - pivotY) / (cosine + slope() * (seen.y - middle.y));
        return {middle.x + (seen.x - middle.x) * (1 - height * slope()), pivotY + height};
    }
};

/// The tilt that the nearest tilted layer at or above the node gives it, if any.
std::optional<Tilt> tiltOf(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        auto* layer = dynamic_cast<const ColorLayer*>(above);
        if (!layer || layer->tilt() == 0) continue;
        const float radians = toRadians(layer->tilt());
        return Tilt{std::sin(radians), std::cos(radians), layer->toWorld(layer->contentSize().at(layer->anchor())).y};
    }
    return std::nullopt;
}

Vec2 flatPoint(const std::optional<Tilt>& tilt, Vec2 seen) {
    return tilt ? tilt->flat(seen) : seen;
}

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

/// Every node in the order in which the next frame draws it, last first: the scene, or during a transition both scenes
/// and what the transition lays over them, such as the still of the old scene, then the overlay, all by global z-order.
std::vector<Node*> drawnFromTheTop() {
    std::vector<Node*> nodes;
    const auto collect = [&nodes](Node* root) {
        if (!root) return;
        root->walk([&nodes](Node& node) {
            // A transition draws the scenes themselves, which are collected on their own.
            if (!dynamic_cast<Transition*>(&node)) nodes.push_back(&node);
        });
    };
    Scene* drawn = director().drawnScene();
    if (auto* transition = dynamic_cast<Transition*>(drawn)) {
        collect(transition->outgoing());
        collect(transition->incoming());
    }
    collect(drawn);
    collect(director().overlay());
    std::ranges::stable_sort(nodes, {}, &Node::globalZOrder);
    std::ranges::reverse(nodes);
    return nodes;
}

bool hasSize(const Node& node) {
    return node.contentSize().width > 0 && node.contentSize().height > 0;
}

bool holdsShown(const Node& node) {
    return std::ranges::any_of(node.children(), [](const Ref<Node>& child) { return child->isVisible(); });
}

/// Whether the node's box takes in the whole window, as a game's field does.
bool spreadsOverTheWindow(const Node& node) {
    const Rect box = node.worldBoundingBox();
    return box.contains({}) && box.contains(Vec2(windowSize().width, windowSize().height));
}

/// Whether the node is judged at a point by what it and what it holds draw there: a node without a size, a container
/// and a picture that hold others. A bare box, such as a place that a thing is dropped in, shows as the box, and a
/// field that spreads over the whole window as the screen.
bool isJudgedByDrawing(const Node& node) {
    return !hasSize(node) || (holdsShown(node) && !spreadsOverTheWindow(node));
}

/// Whether the node may draw anywhere: it runs, shows and is not faded out.
bool mayDraw(const Node& node) {
    return node.isRunning() && node.isShown() && node.displayedColor().a > 0;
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
    /// The places in `fromTheTop` of those that may draw, the boxes that they draw within (the engine draws a node that
    /// has a size inside its box, and one without a size wherever it likes), and the tilts that they are drawn under.
    std::vector<size_t> drawing;
    std::vector<std::optional<Rect>> drawnWithin;
    std::vector<std::optional<Tilt>> tilts;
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

/// The box grown by half the spot that the witness reads about a point, so that what lies within the spot is read.
Rect grown(const Rect& box) {
    const float margin = 2 * windowSize().width / director().frameSize().width;
    return {box.origin - Vec2(margin, margin), Size(box.size.width + 2 * margin, box.size.height + 2 * margin)};
}

/// The sight of the frame under way, begun afresh once the game has stepped or the scene has changed.
FrameSight& thisFrame() {
    static FrameSight sight;
    if (sight.frame == director().frameCount() && sight.scene.get() == director().runningScene()) return sight;
    sight = {.frame = director().frameCount(), .scene = director().runningScene()};
    bool anyTilt = false;
    for (Node* node : drawnFromTheTop()) {
        if (auto* layer = dynamic_cast<ColorLayer*>(node)) anyTilt = anyTilt || layer->tilt() != 0;
        sight.places.emplace(node, sight.fromTheTop.size());
        sight.fromTheTop.emplace_back(node);
    }
    for (size_t place = 0; place < sight.fromTheTop.size(); ++place) {
        Node* node = sight.fromTheTop[place].get();
        if (!mayDraw(*node)) continue;
        sight.drawing.push_back(place);
        sight.drawnWithin.push_back(hasSize(*node) ? std::optional(grown(node->worldBoundingBox())) : std::nullopt);
        sight.tilts.push_back(anyTilt ? tiltOf(*node) : std::nullopt);
    }
    return sight;
}

/// The nodes from one place to another that may draw at the point, with their places.
DrawWitness::Look candidatesAt(const FrameSight& sight, Vec2 point, size_t from, size_t to,
                               std::vector<size_t>& places) {
    DrawWitness::Look look{point, {}};
    bool anyTilt = false;
    for (size_t index = std::ranges::lower_bound(sight.drawing, from) - sight.drawing.begin();
         index < sight.drawing.size() && sight.drawing[index] < to; ++index) {
        const std::optional<Rect>& within = sight.drawnWithin[index];
        Node* node = sight.fromTheTop[sight.drawing[index]].get();
        const Vec2 flat = flatPoint(sight.tilts[index], point);
        if (!node || (within && !within->contains(flat)) || clipperAway(*node, flat)) continue;
        look.nodes.push_back(node);
        look.flatPoints.push_back(flat);
        anyTilt = anyTilt || sight.tilts[index];
        places.push_back(sight.drawing[index]);
    }
    if (!anyTilt) look.flatPoints.clear();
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

/// How far down what is drawn must be read to tell whether the node shows: to its own top, or, for one judged by
/// what it draws, to its bottom.
size_t readingDepthFor(const FrameSight& sight, const Node& node) {
    const auto [first, end] = sight.placesOf(node);
    return isJudgedByDrawing(node) ? end : first;
}

/// A node that lets through more than this of the light under it is not named among those that hide it.
constexpr float kNamedThrough = 0.9f;

std::string describe(const Node& node) {
    return '"' + node.name() + "\", a " + nameOf(typeid(node));
}

/// How large the node shows on the screen, in pixels: its own box, or, for one that has no size, the largest of its
/// children's.
struct Extent {
    float pixels = 0;
    /// Across its narrowest.
    float across = 0;
};

Extent extentOf(const Node& node) {
    const Size size = node.contentSize();
    if (size.width <= 0 || size.height <= 0) {
        Extent most;
        for (const Ref<Node>& child : node.children()) {
            if (!child->isVisible()) continue;
            if (const Extent extent = extentOf(*child); extent.pixels > most.pixels) most = extent;
        }
        return most;
    }
    const Affine world = node.worldTransform();
    const float pixelsPerUnit = director().frameSize().width / windowSize().width;
    const float pixels =
        std::abs(world.a * world.d - world.b * world.c) * size.width * size.height * pixelsPerUnit * pixelsPerUnit;
    const float longest =
        std::max(Vec2(world.a, world.b).length() * size.width, Vec2(world.c, world.d).length() * size.height);
    return {pixels, pixels / (longest * pixelsPerUnit)};
}

/// How much of the light under it what the node and the nodes inside it draw at the point lets through, taken
/// together.
float subtreeThrough(const Node& node, Vec2 point) {
    const FrameSight& sight = thisFrame();
    const auto [first, end] = sight.placesOf(node);
    float through = 1;
    for (const Drawn& drawn : sightAt(point, end).at(point)) {
        const Node* inside = sight.node(drawn);
        if (drawn.place >= first && inside && inside->isInside(&node)) through *= drawn.through;
    }
    return through;
}

/// Whether the node, or a node inside it, draws something at the point, however faintly.
bool drawsAt(const Node& node, Vec2 point) {
    return subtreeThrough(node, point) <= kDrawsNothing;
}

std::string whyUnseenAnywhere(const Node& node);

/// Whether a bare box that a child sees, such as a button without a picture, lies inside the node at the point: it
/// shows as its box.
bool holdsBoxSeenAt(const Node& node, Vec2 point) {
    bool isHeld = false;
    const Vec2 flat = flatPoint(tiltOf(node), point);
    const_cast<Node&>(node).walk([&](Node& inside) {
        isHeld = isHeld || (&inside != &node && !isJudgedByDrawing(inside) && inside.containsWorldPoint(flat) &&
                            whyUnseenAnywhere(inside).empty());
    });
    return isHeld;
}

/// Why a node judged by what it draws shows nothing at the point: it and what it holds draw nothing there, or too
/// faintly for a child to see; empty when it shows, or when it is a bare box.
std::string whyNotDrawnAt(const Node& node, Vec2 point) {
    if (!isJudgedByDrawing(node)) return "";
    const float through = subtreeThrough(node, point);
    if (255 * (1 - through) >= kSeenOpacity || holdsBoxSeenAt(node, point)) return "";
    if (through > kDrawsNothing) return format("draws nothing at (%g, %g)", point.x, point.y);
    if (const int opacity = std::lround(255 * (1 - through)); opacity < kSeenOpacity)
        return format("is too faint to be seen at (%g, %g), at opacity %d", point.x, point.y, opacity);
    return "";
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

/// The part of the box that lies inside every clipping node and clipping panel above the node, and, unless a tilt
/// moves it elsewhere on the screen, in the window.
std::optional<Rect> shownPartOf(const Node& node, const Rect& box, bool isTilted) {
    std::optional<Rect> shown = isTilted ? std::optional(box) : overlap(box, Rect({}, windowSize()));
    for (const Node* above = node.parent(); above && shown; above = above->parent()) {
        auto* panel = dynamic_cast<const Panel*>(above);
        if ((panel && panel->clips()) || dynamic_cast<const ClippingNode*>(above))
            shown = overlap(*shown, above->worldBoundingBox());
    }
    return shown;
}

/// Points of the screen where a child may look for the node: spread evenly over the part of it that may show, on a
/// grid of that many across, or on the grid between its points.
std::vector<Vec2> pointsOver(const Node& node, const Rect& shown, int across, bool between,
                             const std::optional<Tilt>& tilt) {
    std::vector<Vec2> points;
    const float offset = between ? 1 : 0.5f;
    const int count = between ? across - 1 : across;
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column) {
            const Vec2 flat = shown.origin + Vec2(shown.size.width * (column + offset) / across,
                                                  shown.size.height * (row + offset) / across);
            const Vec2 seen = tilt ? tilt->seen(flat) : flat;
            // A turned node does not fill its upright box.
            if ((!hasSize(node) || node.containsWorldPoint(flat)) && isInWindow(seen)) points.push_back(seen);
        }
    }
    return points;
}

/// Why the node is off screen or cut off at the point of the screen; empty when it lies in the window and inside every
/// clipper.
std::string whyCutOff(const Node& node, Vec2 point) {
    if (!isInWindow(point)) return format("is off screen, at (%g, %g)", point.x, point.y);
    if (const Node* clipper = clipperAway(node, flatPoint(tiltOf(node), point)))
        return "is cut off by \"" + clipper->name() + '"';
    return "";
}

/// Why a child would not see the node anywhere, whatever the point: hidden, scaled away or to a speck, or faded.
std::string whyUnseenAnywhere(const Node& node) {
    if (!node.isRunning() || !node.isShown()) return "is hidden";
    const Affine world = node.worldTransform();
    if (world.a * world.d == world.b * world.c) return "is scaled away";
    const Extent extent = extentOf(node);
    if (extent.pixels > 0 && extent.pixels < kSpeckPixels)
        return format("is a speck, %.2g pixels on screen", extent.pixels);
    if (extent.pixels > 0 && extent.across < kThinnestPixels)
        return format("is a speck, %.2g pixels across", extent.across);
    if (const int opacity = seenOpacityOf(node); opacity < kSeenOpacity)
        return format("is too faint to be seen, at opacity %d", opacity);
    return "";
}

/// Why a child would not see the node, seen anywhere else, at that point of the screen.
std::string whyUnseenThere(const Node& node, Vec2 point) {
    if (std::string why = whyCutOff(node, point); !why.empty()) return why;
    if (std::string why = whyNotDrawnAt(node, point); !why.empty()) return why;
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
    const std::optional<Tilt> tilt = tiltOf(node);
    const DrawWitness::Look look{point, {const_cast<Node*>(&node)}, {flatPoint(tilt, point)}};
    return DrawWitness::lightThrough({&look, 1}).front().front();
}

bool isInWindow(Vec2 point) {
    return Rect({}, windowSize()).contains(point);
}

Vec2 whereSeen(const Node& node, Vec2 world) {
    const std::optional<Tilt> tilt = tiltOf(node);
    return tilt ? tilt->seen(world) : world;
}

std::string whyUnseen(const Node& node, Vec2 point) {
    if (std::string why = whyUnseenAnywhere(node); !why.empty()) return why;
    if (std::string why = whyCutOff(node, point); !why.empty()) return why;
    return whyNotDrawnAt(node, point);
}

std::vector<std::string> whySeenNowhere(std::span<const Node* const> nodes) {
    /// Where a child looks for one node.
    struct Glance {
        /// Whether the node may yet be seen at the points not read.
        bool open = false;
        std::optional<Tilt> tilt;
        std::optional<Rect> shown;
        Vec2 middle;
        std::vector<Vec2> points;
    };
    constexpr int kAcross = 5;
    std::vector<std::string> why(nodes.size());
    std::vector<Glance> glances(nodes.size());
    // First every middle, then, wherever the middle did not show, a grid over what of each may show, then the grid
    // between its points, each round in one pass.
    const auto look = [&](const std::function<std::vector<Vec2>(size_t, const Glance&)>& pointsFor) {
        std::vector<Reading> readings;
        for (size_t index = 0; index < nodes.size(); ++index) {
            Glance& glance = glances[index];
            if (!glance.open) continue;
            glance.points = pointsFor(index, glance);
            const size_t depth = readingDepthFor(thisFrame(), *nodes[index]);
            for (const Vec2 point : glance.points) readings.push_back({point, depth});
        }
        sightAt(readings);
        for (size_t index = 0; index < nodes.size(); ++index) {
            Glance& glance = glances[index];
            if (!glance.open) continue;
            const Node& node = *nodes[index];
            if (std::ranges::any_of(glance.points, [&](Vec2 point) { return whyUnseenThere(node, point).empty(); })) {
                why[index].clear();
                glance.open = false;
            }
        }
    };
    for (size_t index = 0; index < nodes.size(); ++index) {
        const Node& node = *nodes[index];
        if (!(why[index] = whyUnseenAnywhere(node)).empty()) continue;
        const std::optional<Rect> box = boxOf(node);
        const std::optional<Tilt> tilt = tiltOf(node);
        const Vec2 middle = whereSeen(node, box ? box->center() : node.worldPosition());
        glances[index] = {true, tilt, box ? shownPartOf(node, *box, tilt.has_value()) : std::nullopt, middle};
        why[index] = whyCutOff(node, middle);
    }
    look([](size_t, const Glance& glance) {
        return isInWindow(glance.middle) ? std::vector{glance.middle} : std::vector<Vec2>();
    });
    for (size_t index = 0; index < nodes.size(); ++index) {
        Glance& glance = glances[index];
        if (!glance.open) continue;
        // Where the middle is cut off, what keeps the child from the part that is not tells more.
        const Vec2 middleOfShown =
            glance.shown ? (glance.tilt ? glance.tilt->seen(glance.shown->center()) : glance.shown->center())
                         : glance.middle;
        const bool isMiddleCutOff = !why[index].empty() && isInWindow(middleOfShown);
        why[index] = whyUnseenThere(*nodes[index], isMiddleCutOff ? middleOfShown : glance.middle);
        glance.open = glance.shown.has_value();
    }
    for (const bool between : {false, true}) {
        look([&](size_t index, const Glance& glance) {
            return pointsOver(*nodes[index], *glance.shown, kAcross, between, glance.tilt);
        });
    }
    return why;
}

std::string whySeenNowhere(const Node& node) {
    const Node* const one[] = {&node};
    return whySeenNowhere(one).front();
}

Cover coverOver(const Node& node, Vec2 point, std::span<const Node* const> passedOver) {
    const bool isGuide = isGuideFinger(node);
    const auto isPassedOver = [&](const Node* drawn) {
        return (!isGuide && isGuideFinger(*drawn)) ||
               std::ranges::any_of(passedOver, [&](const Node* over) { return over && drawn->isInside(over); });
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

const Node* seenAt(Vec2 point, std::span<const Node* const> passedOver) {
    const FrameSight& sight = sightAt(point, thisFrame().fromTheTop.size());
    constexpr float kSeenThrough = 1 - kSeenOpacity / 255.0f;
    for (const Drawn& drawn : sight.at(point)) {
        const Node* node = sight.node(drawn);
        if (!node || isGuideFinger(*node) || drawn.through > kSeenThrough) continue;
        if (std::ranges::none_of(passedOver, [&](const Node* over) { return over && node->isInside(over); }))
            return node;
    }
    return nullptr;
}

bool seemsToTake(const Node& listener, Vec2 point) {
    if (auto* widget = dynamic_cast<const Widget*>(&listener)) return widget->takesTouchAt(point);
    if (!listener.isShown() || (listener.contentSize() != Size() && !listener.containsWorldPoint(point))) return false;
    return drawsAt(listener, point);
}

}  // namespace driver

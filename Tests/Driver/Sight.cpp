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

/// Whether the node may draw anywhere: it runs, shows, is not faded out and is none of the guide's fingers.
bool mayDraw(const Node& node) {
    return node.isRunning() && node.isShown() && node.displayedColor().a > 0 && !isGuideFinger(node);
}

using PointKey = std::pair<float, float>;

/// What the engine draws in one frame: the nodes in the order in which it draws them, and what each lets through at
/// every point asked about in that frame.
struct FrameSight {
    long frame = -1;
    WeakRef<Scene> scene;
    std::vector<WeakRef<Node>> fromTheTop;
    std::unordered_map<const Node*, size_t> places;
    /// The places in `fromTheTop` of those that may draw.
    std::vector<size_t> drawing;
    std::map<PointKey, std::vector<float>> throughAt;

    /// What the node lets through at a point that has been read; all for one that draws nothing there.
    float through(const Node* node, Vec2 point) const {
        const auto place = places.find(node);
        const auto row = throughAt.find({point.x, point.y});
        if (place == places.end() || row == throughAt.end() || fromTheTop[place->second].get() != node) return 1;
        return row->second[place->second];
    }
};

/// The sight of the frame under way, begun afresh once the game has stepped or the scene has changed.
FrameSight& thisFrame() {
    static FrameSight sight;
    if (sight.frame == director().frameCount() && sight.scene.get() == director().runningScene()) return sight;
    sight = {.frame = director().frameCount(), .scene = director().runningScene()};
    for (Node* node : drawnFromTheTop()) {
        if (mayDraw(*node)) sight.drawing.push_back(sight.fromTheTop.size());
        sight.places.emplace(node, sight.fromTheTop.size());
        sight.fromTheTop.emplace_back(node);
    }
    return sight;
}

/// What the engine draws at those points now, all read in one pass, each once a frame.
const FrameSight& sightAt(std::span<const Vec2> points) {
    FrameSight& sight = thisFrame();
    std::vector<DrawWitness::Look> looks;
    std::vector<std::vector<size_t>> places;
    std::vector<std::vector<float>*> rows;
    for (const Vec2 point : points) {
        const auto [row, isNew] = sight.throughAt.try_emplace({point.x, point.y}, sight.fromTheTop.size(), 1.0f);
        if (!isNew) continue;
        looks.push_back({point, {}});
        places.emplace_back();
        rows.push_back(&row->second);
        for (const size_t place : sight.drawing) {
            Node* node = sight.fromTheTop[place].get();
            if (!node || clipperAway(*node, point)) continue;
            looks.back().nodes.push_back(node);
            places.back().push_back(place);
        }
    }
    const std::vector<std::vector<float>> through = DrawWitness::lightThrough(looks);
    for (size_t look = 0; look < looks.size(); ++look) {
        for (size_t index = 0; index < places[look].size(); ++index)
            (*rows[look])[places[look][index]] = through[look][index];
    }
    return sight;
}

const FrameSight& sightAt(Vec2 point) {
    return sightAt(std::span(&point, 1));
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

/// Whether the node, or a node inside it, draws something at a point that has been read, however faintly.
bool drawsAt(const FrameSight& sight, const Node& node, Vec2 point) {
    bool draws = false;
    const_cast<Node&>(node).walk(
        [&](Node& inside) { draws = draws || sight.through(&inside, point) <= kDrawsNothing; });
    return draws;
}

bool hasSize(const Node& node) {
    return node.contentSize().width > 0 && node.contentSize().height > 0;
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
    if (!hasSize(node) && !drawsAt(sightAt(point), node, point))
        return format("draws nothing at (%g, %g)", point.x, point.y);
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

bool isInWindow(Vec2 point) {
    return Rect({}, windowSize()).contains(point);
}

std::string whyUnseen(const Node& node, Vec2 point) {
    if (std::string why = whyUnseenAnywhere(node); !why.empty()) return why;
    return whyCutOff(node, point);
}

std::string whySeenNowhere(const Node& node) {
    if (std::string why = whyUnseenAnywhere(node); !why.empty()) return why;
    const std::optional<Rect> box = boxOf(node);
    const Vec2 middle = box ? box->center() : node.worldPosition();
    const std::string atMiddle = whyUnseenThere(node, middle);
    const std::optional<Rect> shown = box ? shownPartOf(node, *box) : std::nullopt;
    if (atMiddle.empty() || !shown) return atMiddle;
    const std::vector<Vec2> points = pointsOver(node, *shown);
    sightAt(points);
    if (std::ranges::any_of(points, [&](Vec2 point) { return whyUnseenThere(node, point).empty(); })) return "";
    // Where the middle is cut off, what keeps the child from the part that is not tells more.
    return whyCutOff(node, middle).empty() ? atMiddle : whyUnseenThere(node, shown->center());
}

Cover coverOver(const Node& node, Vec2 point, std::span<const Node* const> passedOver) {
    const auto isPassedOver = [&](const Node* drawn) {
        return std::ranges::any_of(passedOver, [&](const Node* over) { return over && drawn->isInside(over); });
    };
    const FrameSight& sight = sightAt(point);
    const auto through = [&](const Node* drawn) { return sight.through(drawn, point); };
    Cover cover;
    for (const WeakRef<Node>& ref : sight.fromTheTop) {
        const Node* drawn = ref.get();
        if (!drawn) continue;
        if (drawn->isInside(&node)) break;
        const float own = through(drawn);
        if (isPassedOver(drawn) || own > kDrawsNothing) continue;
        cover.through *= own;
        cover.over.push_back(drawn);
    }
    // Named are the darkest, and any other that takes a share of the light worth telling.
    std::ranges::stable_sort(cover.over, {}, through);
    const auto faint =
        std::ranges::find_if(cover.over, [&](const Node* drawn) { return through(drawn) > kNamedThrough; });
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
    return drawsAt(sightAt(point), listener, point);
}

}  // namespace driver

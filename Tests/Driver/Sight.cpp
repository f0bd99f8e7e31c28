// The driver's eyes on what is drawn.
#include "Tests/Driver/Sight.h"

#include <map>

#include "Engine/Graphics/ClippingNode.h"
#include "Engine/Graphics/ColorLayer.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Widgets/Panel.h"
#include "Engine/Widgets/Widget.h"
#include "Tests/Driver/Driver.h"
#include "Toolkit/Guides/GameGuideNode.h"

using namespace engine;

namespace driver {
namespace {

/// The pixels of the pictures looked at so far, by texture. Pictures drawn into at run time are read each time.
const Image& pixelsOf(Texture& texture) {
    constexpr size_t kKept = 24;
    static std::map<uint64_t, Image> kept;
    static Image fresh;
    if (texture.file().empty()) return fresh = texture.readPixels();
    if (const auto found = kept.find(texture.serialNumber()); found != kept.end()) return found->second;
    if (kept.size() == kKept) kept.clear();
    return kept[texture.serialNumber()] = texture.isSmall() ? texture.premultipliedPixels() : texture.readPixels();
}

/// Where the sprite's picture shows that point: from 0 to 1 across its texture, in the order in which its rows are
/// stored. Empty outside the picture.
std::optional<Vec2> textureSpot(const Sprite& sprite, Vec2 world) {
    const SpriteFrame* frame = sprite.frame();
    const Size size = sprite.contentSize();
    if (!frame || size.width <= 0 || size.height <= 0) return std::nullopt;
    Vec2 local = sprite.toLocal(world);
    if (!Rect({}, size).contains(local)) return std::nullopt;
    if (sprite.isFlippedX()) local.x = size.width - local.x;
    if (sprite.isFlippedY()) local.y = size.height - local.y;
    const Size source = frame->sourceSize();
    const Vec2 inSource(local.x * source.width / size.width, local.y * source.height / size.height);
    const Rect drawn(frame->offset(), frame->rect().size);
    if (!drawn.contains(inSource) || drawn.size.width <= 0 || drawn.size.height <= 0) return std::nullopt;
    const Rect uv = frame->uv();
    const float u = uv.origin.x + (inSource.x - drawn.minX()) / drawn.size.width * uv.size.width;
    const float v = uv.origin.y + (inSource.y - drawn.minY()) / drawn.size.height * uv.size.height;
    return Vec2(u - std::floor(u), v - std::floor(v));  // A picture larger than its texture repeats it.
}

int pictureOpacityAt(const Sprite& sprite, Vec2 world) {
    Texture* texture = sprite.texture();
    const std::optional<Vec2> spot = textureSpot(sprite, world);
    if (!texture || !spot || sprite.blend().destination != BlendFactor::OneMinusSourceAlpha) return 0;
    Texture::decodeAll(std::array{texture});  // So that its pixels are at hand.
    if (texture->isOpaque()) return 255;
    const Image& pixels = pixelsOf(*texture);
    if (pixels.width() == 0 || pixels.height() == 0) return 0;
    const int column = std::clamp(static_cast<int>(spot->x * pixels.width()), 0, pixels.width() - 1);
    const int row = std::clamp(static_cast<int>(spot->y * pixels.height()), 0, pixels.height() - 1);
    return pixels.at(column, row).a;
}

/// How opaque the node's own picture is at that point, from 0 to 255.
int opacityAt(const Node& node, Vec2 world) {
    int own = 0;
    if (auto* sprite = dynamic_cast<const Sprite*>(&node)) own = pictureOpacityAt(*sprite, world);
    if (dynamic_cast<const ColorLayer*>(&node) && node.containsWorldPoint(world)) own = 255;
    return own * node.displayedColor().a / 255;
}

const Node* clipperAway(const Node& node, Vec2 world) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        auto* panel = dynamic_cast<const Panel*>(above);
        if (panel && panel->clips() && !panel->containsWorldPoint(world)) return above;
        if (dynamic_cast<const ClippingNode*>(above) && !above->worldBoundingBox().contains(world)) return above;
    }
    return nullptr;
}

bool showsAt(const Node& node, Vec2 world, int opacity = kHidingOpacity) {
    return node.isRunning() && node.isShown() && opacityAt(node, world) >= opacity && !clipperAway(node, world);
}

bool isGuideFinger(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (dynamic_cast<const GameGuideNode*>(above)) return true;
    }
    return false;
}

/// Every node in the order in which the next frame draws it, last first: the overlay, then the running scene.
std::vector<const Node*> drawnFromTheTop() {
    std::vector<const Node*> nodes;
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
    if (const int opacity = seenOpacityOf(node); opacity < kSeenOpacity)
        return format("is too faint to be seen, at opacity %d", opacity);
    if (!isInWindow(point)) return format("is off screen, at (%g, %g)", point.x, point.y);
    if (const Node* clipper = clipperAway(node, point)) return "is cut off by \"" + clipper->name() + '"';
    return "";
}

const Node* pictureOver(const Node& node, Vec2 point, std::span<const Node* const> passedOver) {
    const auto isPassedOver = [&](const Node* drawn) {
        return std::ranges::any_of(passedOver, [&](const Node* over) { return over && drawn->isInside(over); });
    };
    for (const Node* drawn : drawnFromTheTop()) {
        if (drawn->isInside(&node)) return nullptr;
        if (!isPassedOver(drawn) && !isGuideFinger(*drawn) && showsAt(*drawn, point)) return drawn;
    }
    return nullptr;
}

bool seemsToTake(const Node& listener, Vec2 point) {
    if (auto* widget = dynamic_cast<const Widget*>(&listener)) return widget->takesTouchAt(point);
    if (!listener.isShown() || (listener.contentSize() != Size() && !listener.containsWorldPoint(point))) return false;
    bool shows = false;
    const_cast<Node&>(listener).walk(
        [&](Node& node) { shows = shows || (!isGuideFinger(node) && showsAt(node, point, 1)); });
    return shows;
}

const Node* topPictureAt(Vec2 point) {
    for (const Node* drawn : drawnFromTheTop()) {
        if (!isGuideFinger(*drawn) && showsAt(*drawn, point)) return drawn;
    }
    return nullptr;
}

}  // namespace driver

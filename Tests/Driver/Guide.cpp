#include "Tests/Driver/Guide.h"

#include "Tests/Driver/InputWitness.h"
#include "Tests/Driver/Sight.h"
#include "Toolkit/Tools/GameTool.h"

using namespace engine;

namespace driver {
namespace {

/// How long the game may take to show that it saw what the guide asked for.
constexpr float kTimeToAct = 2;

/// Why a child would not see the listener at that point, the guide's own fingers hiding nothing; empty when it shows.
std::string whyUnseenAt(const Node& listener, Vec2 point) {
    const std::string why = whyUnseen(listener, point);
    return why.empty() ? whyHiddenUnder(listener, point) : why;
}

/// What a child sees of a listener: a game's tool is the invisible button over the node that holds it.
Node& seenPartOf(Node& listener) {
    auto* tool = dynamic_cast<kb::GameTool*>(&listener);
    return tool && tool->getBaseNode() ? *tool->getBaseNode() : listener;
}

float areaOf(const Node& node) {
    const Size size = node.worldBoundingBox().size;
    return size.width * size.height;
}

/// Whether the node stands in for a tool's node at the point: a picture of about its size, drawn there of its own, that
/// a child sees there.
bool standsInAt(Node& standIn, const Node& base, Vec2 point) {
    constexpr float kPictureThrough = 1 - kHidingOpacity / 255.0f;
    constexpr float kLargestArea = 4;
    return areaOf(standIn) <= kLargestArea * areaOf(base) && ownLightThrough(standIn, point) <= kPictureThrough &&
           whyUnseenAt(standIn, point).empty();
}

/// Whether a picture stands in at the point for a tool's node that is transparent at rest, as the tool shows until it
/// is picked up: the holder that the node lies in, or an icon beside it.
bool isStoodInFor(const Node& base, Vec2 point) {
    Node* holder = base.parent();
    if (!holder || !base.isShown() || seenOpacityOf(base) >= kSeenOpacity) return false;
    if (standsInAt(*holder, base, point)) return true;
    return std::ranges::any_of(holder->children(), [&](const Ref<Node>& icon) {
        return icon.get() != &base && standsInAt(*icon, base, point);
    });
}

/// What a child presses of the listener where the guide begins, if the listener shows at that point: what it shows
/// of itself, or, for a tool's node that a picture stands in for, the holder of the two, by that node.
std::optional<Target> shownPartAt(Node& listener, Vec2 point, Vec2 start) {
    Node& seen = seenPartOf(listener);
    if (whyUnseenAt(seen, point).empty()) return anyChildOf(pointOn(seen, start));
    if (&seen != &listener && isStoodInFor(seen, point)) return pointOn(*seen.parent(), start).takenBy(seen.name());
    return std::nullopt;
}

/// What a child presses of the listener that shows somewhere along a stroke, as a spot does that the guide rubs
/// across.
std::optional<Target> shownPartAlong(Node& listener, const Gesture& gesture) {
    constexpr int kSamples = 16;
    for (int sample = 0; sample <= kSamples; ++sample) {
        const Vec2 point = lerp(gesture.from, gesture.to, static_cast<float>(sample) / kSamples);
        if (!seemsToTake(listener, point)) continue;
        if (auto shown = shownPartAt(listener, point, gesture.from)) return shown;
    }
    return std::nullopt;
}

/// What a child takes the guide to point at: the first listener from the top that seems to answer where the guide
/// begins and shows there; else, for a stroke, the first that shows along it; else the first that seems to answer
/// there unseen, so that pressing it tells why. None when nothing seems to answer.
std::optional<Target> listenerUnder(const Gesture& gesture) {
    std::optional<Target> alongStroke;
    std::optional<Target> unseen;
    for (const InputWitness::Asked& asked : InputWitness::askedFromTheTop()) {
        if (seemsToTake(*asked.node, gesture.from)) {
            if (auto shown = shownPartAt(*asked.node, gesture.from, gesture.from)) return shown;
            if (!unseen) unseen = anyChildOf(pointOn(seenPartOf(*asked.node), gesture.from));
        } else if (!alongStroke && !gesture.isTap()) {
            alongStroke = shownPartAlong(*asked.node, gesture);
        }
    }
    return alongStroke ? alongStroke : unseen;
}

/// Waits for what the guide points at. A tool that the guide points at may come to life a moment after the guide.
Target waitForListenerUnder(const Gesture& gesture) {
    std::optional<Target> listener;
    for (int frames = 0; !(listener = listenerUnder(gesture)); step()) {
        if (++frames > kPatience * kFramesPerSecond)
            fail(format("nothing that shows under the guide at (%g, %g) answers, after %g s", gesture.from.x,
                        gesture.from.y, kPatience));
    }
    return *listener;
}

/// The first guide that the game shows, beginning in the window, whether a child sees it now or not, as its finger
/// fades between strokes.
const GameGuideNode* guideOnShow() {
    if (director().isChangingScene()) return nullptr;
    for (const GameGuideNode* guide : findAll<GameGuideNode>()) {
        if (guide->isShowing() && isInWindow(guide->gesture().from)) return guide;
    }
    return nullptr;
}

/// What a guide shows and points at: the guide, the kind of its gesture, the listener that a child takes it to point
/// at, and for a stroke what is seen where it ends.
struct Pointing {
    const GameGuideNode* guide = nullptr;
    bool isTap = false;
    const Node* at = nullptr;
    const Node* to = nullptr;
    bool operator==(const Pointing&) const = default;
};

Pointing pointingOf(const GameGuideNode* guide) {
    if (!guide) return {};
    const Gesture gesture = guide->gesture();
    const std::optional<Target> listener = listenerUnder(gesture);
    return {guide, gesture.isTap(), listener ? listener->node() : nullptr,
            gesture.isTap() ? nullptr : seenAt(gesture.to)};
}

/// Presses what a child sees where the guide begins, as any press is made, and brings the finger to where the guide
/// ends, once a child sees something to put it on there. Tells whether that node came along at least half the way, and
/// what the guide pointed at before.
Gesture carryAlong(float speed, bool& moved, Pointing& before) {
    const Gesture gesture = waitForGuide();
    before = pointingOf(guideOnShow());
    const Target target = waitForListenerUnder(gesture);
    press(target);
    const auto takers = takersOfTouch();
    const WeakRef<Node> taker(*std::ranges::find_if(takers, [&](const Node* node) { return target.isTakenBy(*node); }));
    const Vec2 start = taker->worldPosition();
    if (!gesture.isTap()) waitForGoal(gesture.to, taker.get());
    moveTo(gesture.to, speed);
    const float way = gesture.from.distanceTo(gesture.to);
    moved = !gesture.isTap() && taker && taker->worldPosition().distanceTo(start) >= way / 2;
    return gesture;
}

}  // namespace

std::optional<Gesture> shownGuide() {
    if (director().isChangingScene()) return std::nullopt;
    for (const GameGuideNode* guide : findAll<GameGuideNode>()) {
        const bool isSeen = guide->isShowing() && seenOpacityOf(*guide) >= kSeenOpacity;
        if (isSeen && isInWindow(guide->gesture().from) && whySeenNowhere(*guide).empty()) return guide->gesture();
    }
    return std::nullopt;
}

Gesture waitForGuide(float patience) {
    waitUntil([] { return shownGuide().has_value(); }, "a guide finger", patience);
    return *shownGuide();
}

Gesture carryAlongGuide(float speed) {
    bool moved = false;
    Pointing before;
    return carryAlong(speed, moved, before);
}

Gesture followGuide(float speed) {
    bool moved = false;
    Pointing before;
    const Gesture gesture = carryAlong(speed, moved, before);
    release();
    if (moved) return gesture;
    // A guide that rides on a moving thing moves with it whatever the tap did.
    const auto acted = [&] { return pointingOf(guideOnShow()) != before; };
    waitUntil(acted,
              format("the game to do what the guide from (%g, %g) to (%g, %g) showed", gesture.from.x, gesture.from.y,
                     gesture.to.x, gesture.to.y),
              kTimeToAct);
    return gesture;
}

}  // namespace driver

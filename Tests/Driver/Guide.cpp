#include "Tests/Driver/Guide.h"

#include "Tests/Driver/InputWitness.h"
#include "Tests/Driver/Sight.h"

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

/// Whether the listener shows, and seems to answer, somewhere along a stroke, as a spot does that the guide rubs
/// across.
bool showsAlong(const Node& listener, const Gesture& gesture) {
    constexpr int kSamples = 16;
    for (int sample = 0; sample <= kSamples; ++sample) {
        const Vec2 point = lerp(gesture.from, gesture.to, static_cast<float>(sample) / kSamples);
        if (seemsToTake(listener, point) && whyUnseenAt(listener, point).empty()) return true;
    }
    return false;
}

/// The listener that a child takes the guide to point at: the first from the top that seems to answer where the guide
/// begins and shows there; else, for a stroke, the first that shows along it; else the first that seems to answer
/// there unseen, so that pressing it tells why. Null when nothing seems to answer.
Node* listenerUnder(const Gesture& gesture) {
    Node* alongStroke = nullptr;
    Node* unseen = nullptr;
    for (const InputWitness::Asked& asked : InputWitness::askedFromTheTop()) {
        if (seemsToTake(*asked.node, gesture.from)) {
            if (whyUnseenAt(*asked.node, gesture.from).empty()) return asked.node;
            unseen = unseen ? unseen : asked.node;
        } else if (!alongStroke && !gesture.isTap() && showsAlong(*asked.node, gesture)) {
            alongStroke = asked.node;
        }
    }
    return alongStroke ? alongStroke : unseen;
}

/// Waits for what the guide points at. A tool that the guide points at may come to life a moment after the guide.
Node& waitForListenerUnder(const Gesture& gesture) {
    Node* listener = nullptr;
    for (int frames = 0; !(listener = listenerUnder(gesture)); step()) {
        if (++frames > kPatience * kFramesPerSecond)
            fail(format("nothing that shows under the guide at (%g, %g) answers, after %g s", gesture.from.x,
                        gesture.from.y, kPatience));
    }
    return *listener;
}

bool isStillShown(const Gesture& gesture) {
    const std::optional<Gesture> shown = shownGuide();
    return shown && shown->from == gesture.from && shown->to == gesture.to;
}

/// Presses what a child sees where the guide begins, as any press is made, and brings the finger to where the guide
/// ends. Tells whether that node came along at least half the way.
Gesture carryAlong(float speed, bool& moved) {
    const Gesture gesture = waitForGuide();
    const Target target = anyChildOf(pointOn(waitForListenerUnder(gesture), gesture.from));
    press(target);
    const auto takers = takersOfTouch();
    const WeakRef<Node> taker(*std::ranges::find_if(takers, [&](const Node* node) { return target.isTakenBy(*node); }));
    const Vec2 start = taker->worldPosition();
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
        if (isSeen && isInWindow(guide->gesture().from)) return guide->gesture();
    }
    return std::nullopt;
}

Gesture waitForGuide(float patience) {
    waitUntil([] { return shownGuide().has_value(); }, "a guide finger", patience);
    return *shownGuide();
}

Gesture carryAlongGuide(float speed) {
    bool moved = false;
    return carryAlong(speed, moved);
}

Gesture followGuide(float speed) {
    bool moved = false;
    const Gesture gesture = carryAlong(speed, moved);
    release();
    if (moved) return gesture;
    const auto acted = [&] { return !isStillShown(gesture); };
    waitUntil(acted,
              format("the game to do what the guide from (%g, %g) to (%g, %g) showed", gesture.from.x, gesture.from.y,
                     gesture.to.x, gesture.to.y),
              kTimeToAct);
    return gesture;
}

}  // namespace driver

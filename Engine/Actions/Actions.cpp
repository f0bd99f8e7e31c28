// The actions that change one thing about a node.
#include "Engine/Actions/Actions.h"

#include "Engine/Scene/Node.h"

namespace engine::act {
namespace {

using Path = std::function<Vec2(float progress)>;

/// Follows a path of offsets from the start, and carries along whatever else moves the node meanwhile.
Step follow(Node& node, Path path, std::optional<Vec2> goal = std::nullopt) {
    // The start is read when the step is made, that is, when the action starts, not when it is
    // described.
    return [&node, path = std::move(path), goal, start = node.position(), last = node.position(),
            drift = Vec2()](float progress) mutable {
        // Whatever moved the node since the last step goes into the drift. If this step left it at
        // (10, 0) and another move took it to (10, 5), the drift grows by (0, 5) and stays in each
        // later position.
        drift += node.position() - last;
        // At the very end the goal replaces the sum of start and path, so that rounding can't
        // leave the node beside it. An ease that goes past 1 on the way still follows the path.
        last = (progress == 1 && goal ? *goal : start + path(progress)) + drift;
        node.setPosition(last);
    };
}

// Each jump is the parabola 4p(1 - p), which is 0 at both ends and 1 in the middle. With 2 jumps,
// progress 0.25 gives phase 0.5 and thus the full height; at progress 1 the phase is back to 0 and
// the node has landed. Height 0 leaves a straight line.
Path jumpPath(Vec2 offset, float height, int jumps) {
    return [=](float progress) {
        const float phase = std::fmod(progress * jumps, 1.f);
        return offset * progress + Vec2(0, height * 4 * phase * (1 - phase));
    };
}

Step scaleTowards(Node& node, Vec2 goal) {
    return [&node, goal, start = Vec2(node.scaleX(), node.scaleY())](float progress) {
        const Vec2 scale = lerp(start, goal, progress);
        node.setScaleX(scale.x);
        node.setScaleY(scale.y);
    };
}

Step turn(Node& node, float from, float to) {
    return [&node, from, to](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

int mix(int from, int to, float progress) {
    return std::clamp(static_cast<int>(std::lround(from + (to - from) * progress)), 0, 255);
}

}  // namespace

// The given function looks at the node only when a run starts, so a tween late in a sequence
// begins from what the earlier steps left. A negative time counts as 0, and a tween without length
// goes straight to progress 1 instead of dividing by zero.
Action tween(float seconds, std::function<Step(Node&)> start) {
    const double duration = std::max(seconds, 0.f);
    return {duration, [duration, start = std::move(start)](Action::Run& run) -> Action::Playback {
                return {[duration, step = start(run.node)](double time) {
                    step(duration > 0 ? static_cast<float>(time / duration) : 1);
                }};
            }};
}

// The endless duration means that it never ends by itself; the time passed to it is ignored.
Action everyFrame(std::function<void(Node&)> callback) {
    return {Action::kEndless, [callback = std::move(callback)](Action::Run& run) -> Action::Playback {
                return {[callback, &run](double) { callback(run.node); }};
            }};
}

Action moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0);
}

Action moveTo(float seconds, Vec2 position) {
    return jumpTo(seconds, position, 0);
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return tween(seconds, [=](Node& node) { return follow(node, jumpPath(offset, height, jumps)); });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, [=](Node& node) {
        // The offset is worked out here, at the start of the run, since the node may have moved
        // after the action was made.
        return follow(node, jumpPath(position - node.position(), height, jumps), position);
    });
}

// A cubic curve whose first point is the start itself, offset zero, so that its term drops out of
// the sum.
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    const Path curve = [=](float t) {
        const float rest = 1 - t;
        return control1 * (3 * t * rest * rest) + control2 * (3 * t * t * rest) + end * (t * t * t);
    };
    return tween(seconds, [curve](Node& node) { return follow(node, curve); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) { return scaleTowards(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
    // The factor applies to the scale at the start of the run, so repeating the action multiplies
    // it again.
    return tween(seconds, [=](Node& node) { return scaleTowards(node, Vec2(node.scaleX(), node.scaleY()) * factor); });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // Full turns are dropped first. From 350 to 10 degrees the way is -340, so the goal
        // becomes 370 and the node turns 20 degrees forward instead of 340 back.
        const float start = std::fmod(node.rotation(), 360.f);
        const float way = degrees - start;
        return turn(node, start, degrees + (way > 180 ? -360 : way < -180 ? 360 : 0));
    });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [opacity](Node& node) -> Step {
        return [&node, opacity, start = node.opacity()](float t) { node.setOpacity(mix(start, opacity, t)); };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

// Each period hides the node in its first half and shows it in the second: 2 times in 1 second
// hides it up to 0.25 s and shows it until 0.5 s. The last seek may fall on a hidden moment, so
// the stop function puts back the visibility found at the start.
Action blink(float seconds, int times) {
    return {seconds, [seconds, times](Action::Run& run) -> Action::Playback {
                Node& node = run.node;
                return {.seek = [&node, period = seconds / times](
                                    double time) { node.setVisible(std::fmod(time, period) > period / 2); },
                        .stop = [&node, wasVisible = node.isVisible()] { node.setVisible(wasVisible); }};
            }};
}

Action delay(float seconds) {
    return tween(seconds, [](Node&) -> Step { return [](float) {}; });
}

// Takes no time and calls back on its first seek. The flag is set before the call, so neither a
// further seek nor one caused by the callback itself calls again.
Action callWithNode(std::function<void(Node&)> callback) {
    return tween(0, [callback = std::move(callback)](Node& node) -> Step {
        return [callback, &node, called = false](float) mutable {
            if (!std::exchange(called, true)) callback(node);
        };
    });
}

Action call(std::function<void()> callback) {
    return callWithNode([callback = std::move(callback)](Node&) {
        // An empty function is allowed and does nothing.
        if (callback) callback();
    });
}

Action show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return callWithNode([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine::act

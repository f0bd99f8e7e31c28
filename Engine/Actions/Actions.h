// The actions that a node can run, for example
//     node->run(act::sequence(act::eased(ease::backOut, act::scaleTo(0.3f, 1)), act::call([this] { open(); })));
// Times are seconds, angles are degrees clockwise.
#pragma once

#include <functional>
#include <vector>

#include "Engine/Actions/Action.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

namespace engine::act {

// Moves add up with each other and with outside changes of the position.
Action moveBy(float seconds, Vec2 offset);
Action moveTo(float seconds, Vec2 position);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
/// The control points and the end are offsets from the start.
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action rotateBy(float seconds, float degrees);
/// Takes the shorter way round.
Action rotateTo(float seconds, float degrees);

// Fades start from the current opacity.
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Leaves the node as visible as it found it.
Action blink(float seconds, int times);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action callWithNode(std::function<void(Node&)> callback);
Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();

Action sequence(std::vector<Action> steps);
template <class... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}

/// Runs the actions side by side, and lasts as long as the longest.
Action together(std::vector<Action> actions);
template <class... Rest>
Action together(Action first, Rest... rest) {
    return together(std::vector<Action>{std::move(first), std::move(rest)...});
}

/// A delay, then a call.
Action after(float seconds, std::function<void()> callback);
Action repeat(Action action, int times);
Action forever(Action action);
Action eased(ease::Curve curve, Action action);
/// Runs the action on another node, in the time of the node that runs this one.
Action on(Node* target, Action action);

/// A change of your own: `start` looks at the node and gives the function that gets the progress, from 0 to 1.
using Step = std::function<void(float progress)>;
Action tween(float seconds, std::function<Step(Node&)> start);
/// Calls back once a frame until it is stopped.
Action everyFrame(std::function<void(Node&)> callback);

}  // namespace engine::act

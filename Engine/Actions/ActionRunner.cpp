/*
 * Moves the running actions on by the frame's time and ends those that are due, while weak
 * pointers let go of actions their nodes have dropped.
 */
#include "Engine/Actions/ActionRunner.h"

#include "Engine/Scene/Node.h"

namespace engine {

void ActionRunner::step(float seconds) {
    // What a callback starts lies beyond the count, and so waits for the next frame.
    const size_t count = actions_.size();
    for (size_t i = 0; i < count; ++i) {
        const auto action = actions_[i].lock();
        // An inactive node's action gains no time, and goes on from there later.
        if (action && action->run.node.isActive()) advance(action, seconds);
    }
    std::erase_if(actions_, [](const auto& action) { return action.expired(); });
}

void ActionRunner::advance(const std::shared_ptr<RunningAction>& action, float seconds) {
    // Held because a callback in the seek may release the node, which is needed below.
    const Ref<Node> node = &action->run.node;
    action->elapsed += seconds;
    const bool ends = action->elapsed >= action->duration - kTimeTolerance;
    action->playback.seek(ends ? action->duration : action->elapsed);
    if (!ends || action->run.stopped) return;
    std::erase(node->actions_, action);
    if (action->playback.stop) action->playback.stop();
}

}  // namespace engine

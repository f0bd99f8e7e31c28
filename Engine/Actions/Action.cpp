/*
 * Both functions change a copy and leave the original as it was, so an action kept for later runs
 * behaves as before.
 */
#include "Engine/Actions/Action.h"

namespace engine {

Action Action::tagged(int tag) const {
    Action copy = *this;
    copy.tag_ = tag;
    return copy;
}

Action Action::withStopHook(std::function<void(Node&)> hook) const {
    Action copy = *this;
    copy.starter_ = [starter = starter_, hook = std::move(hook)](Run& run) {
        Playback playback = starter(run);
        // The action's own stop comes first, then the hook.
        playback.stop = [inner = std::move(playback.stop), hook, &run] {
            if (inner) inner();
            hook(run.node);
        };
        return playback;
    };
    return copy;
}

}  // namespace engine

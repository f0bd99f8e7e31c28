// Advances every running action once a frame, oldest first. The nodes own their actions.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Actions/Action.h"

namespace engine {

struct RunningAction {
    Action::Run run;
    double duration;
    int tag;
    Action::Playback playback;
    double elapsed = 0;
};

class ActionRunner {
public:
    void add(const std::shared_ptr<RunningAction>& action) { actions_.push_back(action); }
    void step(float seconds);

private:
    static void advance(const std::shared_ptr<RunningAction>& action, float seconds);

    std::vector<std::weak_ptr<RunningAction>> actions_;
};

}  // namespace engine

// An action describes a change over time. It is a value: copy it, keep it, run it on any number of nodes.
#pragma once

#include <functional>
#include <limits>

namespace engine {

class Node;

/// Less time than this counts as none, so that 18 frames of 1/60 s are 0.3 s.
constexpr double kTimeTolerance = 1e-4;

class Action {
public:
    static constexpr int kNoTag = -1;
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    /// One run of an action on one node.
    struct Run {
        Node& node;
        bool stopped = false;
    };

    /// What a started action does.
    struct Playback {
        /// Gets the seconds since the start: exactly the duration in the end, outside that range only under an ease.
        std::function<void(double)> seek;
        /// Optional. Runs when the action ends or is stopped by its tag.
        std::function<void()> stop;
    };

    using Starter = std::function<Playback(Run&)>;

    Action(double duration, Starter starter) : duration_(duration), starter_(std::move(starter)) {}

    double duration() const { return duration_; }
    int tag() const { return tag_; }
    Playback start(Run& run) const { return starter_(run); }

    /// The same action under a tag, by which a node can stop it.
    Action tagged(int tag) const;
    /// The same action with a hook that runs when it ends or is stopped by its tag.
    Action withStopHook(std::function<void(Node&)> hook) const;

private:
    double duration_;
    Starter starter_;
    int tag_ = kNoTag;
};

}  // namespace engine

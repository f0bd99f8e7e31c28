// The actions that are made of other actions.
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Node.h"

namespace engine::act {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;

/// One action inside another: started when its time first comes, and ended exactly once.
class Inner {
public:
    /// Gives true once the action has reached its end.
    bool seek(const Action& action, Action::Run& run, double time) {
        if (ended_) return true;
        // Starting waits for the first seek, so the action sees the node as the steps before it
        // left it. An empty seek function marks an action not yet started.
        if (!playback_.seek) playback_ = action.start(run);
        ended_ = time >= action.duration() - kTimeTolerance;
        // A late frame is cut back to the exact duration, so the action lands on its end value.
        playback_.seek(ended_ ? action.duration() : time);
        if (ended_ && !run.stopped && playback_.stop) playback_.stop();
        return ended_;
    }

    /// Carries the action beyond its end, from where an ease will bring it back.
    void overshoot(const Action& action, Action::Run& run, double time) {
        // Unlike a seek past the end, this doesn't mark the action as ended, so a later seek can
        // still bring it back and finish it.
        if (!playback_.seek) playback_ = action.start(run);
        if (!ended_) playback_.seek(time);
    }

    void stop() const {
        // An action that never started has no stop function, and one that ended is left alone.
        if (!ended_ && playback_.stop) playback_.stop();
    }

private:
    Action::Playback playback_;
    bool ended_ = false;
};

/// Plays `count` steps one after another, going round the list.
class Chain {
public:
    // The index counts up from 0 and never meets this value, so the loop in seek has no last step.
    static constexpr long kEndless = -1;

    Chain(Actions steps, long count, Action::Run& run) : steps_(std::move(steps)), count_(count), run_(run) {}

    void seek(double time) {
        // One frame can finish several steps. With steps of 0.3 s and 0.5 s, a first seek to 0.4 s
        // ends the first and takes the second to 0.1 s. The stopped flag is checked each time
        // because a step's callback may stop the whole run. An empty list has count 0, so the loop
        // is never entered and the remainder below never divides by zero.
        while (index_ != count_ && !run_.stopped) {
            const Action& step = (*steps_)[index_ % steps_->size()];
            if (!current_.seek(step, run_, time - stepStart_)) return;
            // A fresh state lets the same step start anew in the next round, from where the node
            // then is.
            current_ = {};
            stepStart_ += step.duration();
            ++index_;
            // An endless round that takes no time comes once a frame.
            if (count_ == kEndless && step.duration() < kTimeTolerance) return;
        }
    }

    // Only the current step can need stopping: those before it have ended, those after it haven't
    // started.
    void stop() const { current_.stop(); }

private:
    Actions steps_;
    long count_;
    Action::Run& run_;
    long index_ = 0;
    double stepStart_ = 0;
    Inner current_;
};

// Seeks its members to the same time, each in its own state, in the order of the list.
class Group {
public:
    Group(Actions members, double duration, Action::Run& run)
        : members_(std::move(members)), duration_(duration), run_(run), inner_(members_->size()) {}

    void seek(double time) {
        for (size_t i = 0; i < inner_.size() && !run_.stopped; ++i) {
            const Action& member = (*members_)[i];
            // Only an ease takes the time past the group's end. Members as long as the group go
            // along and come back; shorter ones stay at their own end. In a group of 1 s and 0.4 s
            // members, time 1.1 carries only the first beyond. The exact comparison works because
            // the group's duration is copied from its longest member.
            if (time > duration_ && member.duration() == duration_) {
                inner_[i].overshoot(member, run_, time);
            } else {
                inner_[i].seek(member, run_, time);
            }
        }
    }

    void stop() const {
        for (const Inner& inner : inner_) inner.stop();
    }

private:
    Actions members_;
    double duration_;
    Action::Run& run_;
    std::vector<Inner> inner_;
};

// Makes a new player for each run, so one action can run on many nodes at once while they share
// the unchanging list. The player keeps a reference to the run, which must outlive it.
template <class Player, class... Arguments>
Action playedBy(double duration, std::vector<Action> actions, Arguments... arguments) {
    const Actions shared = std::make_shared<const std::vector<Action>>(std::move(actions));
    return {duration, [=](Action::Run& run) -> Action::Playback {
                const auto player = std::make_shared<Player>(shared, arguments..., run);
                return {[player](double time) { player->seek(time); }, [player] { player->stop(); }};
            }};
}

}  // namespace

Action sequence(std::vector<Action> steps) {
    double duration = 0;
    for (const Action& step : steps) duration += step.duration();
    // Counted before the list is moved away.
    const long count = std::ssize(steps);
    return playedBy<Chain>(duration, std::move(steps), count);
}

Action together(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration = std::max(duration, action.duration());
    return playedBy<Group>(duration, std::move(actions), duration);
}

Action after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

Action repeat(Action action, int times) {
    if (times <= 0) return delay(0);
    // The chain goes round its single step: 3 times 0.5 s lasts 1.5 s.
    const double duration = action.duration() * times;
    return playedBy<Chain>(duration, {std::move(action)}, long{times});
}

Action forever(Action action) {
    return playedBy<Chain>(Action::kEndless, {std::move(action)}, Chain::kEndless);
}

Action eased(ease::Curve curve, Action action) {
    const double duration = action.duration();
    // Without a length, or without an end, there is no progress to bend, and the division below
    // would have no use.
    if (duration == 0 || duration == Action::kEndless) return action;
    return {duration, [=](Action::Run& run) {
                Action::Playback playback = action.start(run);
                playback.seek = [=, seek = std::move(playback.seek)](double time) {
                    // The curve bends the time, not the values: squaring the progress of a 2 s
                    // action puts it at 0.5 s after 1 s. At the end the curve is bypassed, so the
                    // action gets its exact duration whatever the curve gives there. An outer ease
                    // may send a time below zero, which is raised to 0 before the curve sees it.
                    seek(time >= duration ? duration : curve(std::max(time / duration, 0.)) * duration);
                };
                return playback;
            }};
}

Action on(Node* target, Action action) {
    // A delay of the same length keeps the timing of a surrounding sequence.
    if (!target) return delay(action.duration());
    return {action.duration(), [action, weakTarget = WeakRef<Node>(target)](Action::Run&) -> Action::Playback {
                // The target may be gone by the time the action starts; then the time passes
                // without effect. Once started, the playback holds the target until it is dropped.
                const Ref<Node> node = weakTarget.get();
                if (!node) return {[](double) {}};
                // The action needs a run that names the target, not the node that keeps the time.
                // The functions below share it, since the playback may refer to it.
                const auto run = std::make_shared<Action::Run>(*node);
                const auto playback = std::make_shared<Action::Playback>(action.start(*run));
                return {[node, run, playback](double time) { playback->seek(time); },
                        [node, run, playback] {
                            if (playback->stop) playback->stop();
                        }};
            }};
}

}  // namespace engine::act

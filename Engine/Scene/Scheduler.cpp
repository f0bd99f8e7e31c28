/*
 * Keeps each pending timer in two places: a list that is walked every step, and a map that finds
 * it by owner. Scheduling enters it in both, while unscheduling takes it out of the map and only
 * marks it ended, so the list keeps its order and length while callbacks run. A step advances the
 * timers, sweeps out the ended ones and then runs posted work. The mutex guards the posted work
 * alone.
 */
#include "Engine/Scene/Scheduler.h"

#include "Engine/Scene/Node.h"

namespace engine {

struct Scheduler::Timer {
    const void* owner;
    std::string key;
    Node* node;
    std::shared_ptr<TimerCallback> callback;
    float interval;
    // Calls that follow the next one; negative means no end. With 2 there are three calls: the
    // count goes to 1, then 0, and the third call ends the timer.
    int repeatsLeft;
    double untilDue;
    double sinceLastCall = 0;
    bool paused = false;
    bool ended = false;
};

void Scheduler::schedule(const void* owner, const std::string& key, Timing timing, TimerCallback callback, Node* node) {
    auto shared = std::make_shared<TimerCallback>(std::move(callback));
    const auto pending = find(owner, key);
    if (pending && timing.repeat != 0) {
        // Keeps the time already waited and shifts the rest by the change of interval: with 0.5
        // left of 2, a new interval of 3 leaves 1.5. The new delay is not used here.
        pending->untilDue += timing.interval - pending->interval;
        pending->interval = timing.interval;
        pending->repeatsLeft = timing.repeat;
        pending->callback = std::move(shared);
        return;
    }
    unschedule(owner, key);
    const double untilDue = timing.delay > 0 ? timing.delay : timing.interval;
    timers_.push_back(std::make_shared<Timer>(owner, key, node, shared, timing.interval, timing.repeat, untilDue));
    byOwner_.emplace(owner, timers_.back());
}

void Scheduler::scheduleOnce(const void* owner, const std::string& key, float delay, TimerCallback callback) {
    schedule(owner, key, Timing::once(delay), std::move(callback));
}

std::shared_ptr<Scheduler::Timer> Scheduler::find(const void* owner, const std::string& key) const {
    for (auto [entry, end] = byOwner_.equal_range(owner); entry != end; ++entry) {
        if (entry->second->key == key) return entry->second;
    }
    return nullptr;
}

void Scheduler::unschedule(const void* owner, const std::string& key) {
    for (auto [entry, end] = byOwner_.equal_range(owner); entry != end; ++entry) {
        if (entry->second->key != key) continue;
        entry->second->ended = true;
        // Erasing invalidates the iterator, so the loop must end here.
        byOwner_.erase(entry);
        return;
    }
}

void Scheduler::unscheduleAll(const void* owner) {
    for (auto [entry, end] = byOwner_.equal_range(owner); entry != end; ++entry) entry->second->ended = true;
    byOwner_.erase(owner);
}

bool Scheduler::isScheduled(const void* owner, const std::string& key) const {
    return find(owner, key) != nullptr;
}

void Scheduler::setPaused(const void* owner, bool paused) {
    for (auto [entry, end] = byOwner_.equal_range(owner); entry != end; ++entry) entry->second->paused = paused;
}

void Scheduler::post(std::function<void()> work) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void Scheduler::step(float seconds, size_t timerCount) {
    // Goes by index because a callback may add timers and move the list's storage. The count must
    // not exceed the list's size.
    for (size_t i = 0; i < timerCount; ++i) advance(*timers_[i], seconds);
    // Dropping a callback can destroy a node, which unschedules: the list must be whole by then.
    const auto all = std::exchange(timers_, {});
    std::copy_if(all.begin(), all.end(), std::back_inserter(timers_), [](const auto& timer) { return !timer->ended; });
    runPosted();
}

void Scheduler::advance(Timer& timer, float seconds) {
    if (timer.ended || timer.paused || (timer.node && !timer.node->isActive())) return;
    timer.sinceLastCall += seconds;
    timer.untilDue -= seconds;
    if (timer.untilDue > kTimeTolerance) return;

    // Carries the overshoot into the next wait: at interval 1, being 0.25 late leaves 0.75. Being
    // 3 late gives 0, so a long frame makes one call and does not catch up on each missed one.
    timer.untilDue = std::max(timer.untilDue + timer.interval, 0.);
    // Ended before its last call, so the callback can schedule the same key again without that new
    // timer being removed.
    if (timer.repeatsLeft == 0) unschedule(timer.owner, timer.key);
    if (timer.repeatsLeft > 0) --timer.repeatsLeft;
    // The callback may replace itself or drop its node.
    const Ref<Node> node = timer.node;
    const auto callback = timer.callback;
    callback->call(static_cast<float>(std::exchange(timer.sinceLastCall, 0)));
}

void Scheduler::runPosted() {
    std::unique_lock lock(postedMutex_);
    const auto posted = std::exchange(posted_, {});
    // Unlocked before the work runs, so the work may itself post; what it adds waits for the next
    // step.
    lock.unlock();
    for (const auto& work : posted) work();
}

}  // namespace engine

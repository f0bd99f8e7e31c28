// Timers, kept by owner and key. A node's timers wait while it is paused or not running; other owners' always run.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

/// Takes nothing, or the seconds that really passed since its last call.
struct TimerCallback {
    template <std::invocable<float> F>
    TimerCallback(F callback) : call(std::move(callback)) {}
    template <std::invocable F>
    TimerCallback(F callback) : call([callback = std::move(callback)](float) mutable { callback(); }) {}

    std::function<void(float)> call;
};

struct Timing {
    static constexpr int kForever = -1;

    /// 0 means every frame.
    float interval = 0;
    /// How many calls follow the first.
    int repeat = kForever;
    /// When positive, the time to the first call; otherwise that is the interval.
    float delay = 0;

    static constexpr Timing once(float delay) { return {.repeat = 0, .delay = delay}; }
};

class Scheduler {
public:
    /// Scheduling a pending key again keeps one timer: a repeating one takes the new interval, a one-shot starts anew.
    /// With a node, the timer runs only while that node is active.
    void schedule(const void* owner, const std::string& key, Timing timing, TimerCallback callback,
                  Node* node = nullptr);
    void scheduleOnce(const void* owner, const std::string& key, float delay, TimerCallback callback);
    void unschedule(const void* owner, const std::string& key);
    void unscheduleAll(const void* owner);
    bool isScheduled(const void* owner, const std::string& key) const;
    /// Holds or releases the timers that the owner has now.
    void setPaused(const void* owner, bool paused);

    /// Runs the work in the next frame, on the game's thread. Safe from any thread.
    void post(std::function<void()> work);

    /// How many timers there are. Counted when a frame begins, it keeps those added during the frame for the next.
    size_t timerCount() const { return timers_.size(); }
    void step(float seconds, size_t timerCount);

private:
    struct Timer;

    std::shared_ptr<Timer> find(const void* owner, const std::string& key) const;
    void advance(Timer& timer, float seconds);
    void runPosted();

    std::vector<std::shared_ptr<Timer>> timers_;
    std::unordered_multimap<const void*, std::shared_ptr<Timer>> byOwner_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine

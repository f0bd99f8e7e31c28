#include "Sdk/Network/Schedule.h"

#include <algorithm>
#include <utility>

namespace tollan {

void Schedule::schedule(Callback callback, float interval, const std::string& key) {
    std::lock_guard lock(mutex_);
    const auto known = std::ranges::find_if(timers_, [&](const auto& entry) { return entry.second.key == key; });
    TimerTargetCallback& timer = known != timers_.end() ? known->second : timers_[++lastSerial_];
    timer.key = key;
    timer.callback = std::move(callback);
    timer.interval = interval;
}

void Schedule::scheduleOnce(Callback callback, float delay, const std::string& key) {
    const auto fireOnce = [this, callback, key] {
        unschedule(key);
        if (callback) callback();
    };
    schedule(fireOnce, delay, key);
}

void Schedule::unschedule(const std::string& key) {
    std::lock_guard lock(mutex_);
    std::erase_if(timers_, [&](const auto& entry) { return entry.second.key == key; });
}

void Schedule::performFunctionInMainThread(Callback function) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(function));
}

void Schedule::update(float dt) {
    std::unique_lock lock(mutex_);
    for (auto next = timers_.begin(); next != timers_.end();) {
        const std::uint64_t serial = next->first;
        advance(serial, dt, lock);
        next = timers_.upper_bound(serial);
    }
    const std::vector<Callback> queued = std::exchange(queue_, {});
    lock.unlock();
    for (const Callback& function : queued) {
        if (function) function();
    }
}

void Schedule::advance(std::uint64_t serial, float dt, std::unique_lock<std::mutex>& lock) {
    TimerTargetCallback& timer = timers_.at(serial);
    if (!timer.elapsed) {
        timer.elapsed = 0;
        return;
    }
    float& elapsed = *timer.elapsed += dt;
    const float threshold = timer.interval > 0 ? timer.interval : elapsed;
    while (elapsed >= threshold) {
        const float before = std::exchange(elapsed, elapsed - threshold);
        const Callback callback = timer.callback;  // It may replace or remove itself.
        lock.unlock();
        if (callback) callback();
        lock.lock();
        // An interval too small for a float to subtract would otherwise never be used up.
        if (!timers_.contains(serial) || elapsed <= 0 || elapsed == before) return;
    }
}

}  // namespace tollan

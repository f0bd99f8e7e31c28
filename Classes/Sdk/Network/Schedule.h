// The SDK's main loop: named repeating timers and a queue of functions. The thread that calls `update` is the SDK main
// thread; everything else may be called from any thread, also from inside a callback.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Sdk/Network/Singleton.h"

namespace tollan {

class Schedule : public Singleton<Schedule> {
public:
    using Callback = std::function<void()>;

    /// A known key takes the new callback and interval, and keeps its elapsed time. A new timer starts counting with
    /// the update after the one that first sees it. An interval of 0 or less fires once in every update.
    void schedule(Callback callback, float interval, const std::string& key);
    /// The same for a timer that removes itself when it fires: every delay and every retry.
    void scheduleOnce(Callback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);

    /// Queued functions run in order, after the timers; one queued meanwhile waits for the next update.
    void performFunctionInMainThread(Callback function);

    void update(float dt);

private:
    struct TimerTargetCallback {
        std::string key;
        Callback callback;
        float interval = 0;
        std::optional<float> elapsed;  ///< Nothing until the timer is armed.
    };

    void advance(std::uint64_t serial, float dt, std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    /// By serial number, which keeps a walk's place whatever a callback adds or removes.
    std::map<std::uint64_t, TimerTargetCallback> timers_;
    std::uint64_t lastSerial_ = 0;
    std::vector<Callback> queue_;
};

}  // namespace tollan

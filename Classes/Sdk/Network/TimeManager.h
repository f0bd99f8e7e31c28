// The SDK's time: the device clock, its correction by the server, and what restarts after a long sleep.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Sdk/Network/Singleton.h"

namespace tollan {

/// The one place where the SDK reads the device clock.
struct Clock {
    /// Seconds since 1970.
    static double now();
    static double wholeSeconds();
    /// For tests: the clock stands at this time until it is set again.
    static void set(double seconds);
};

class TimeManager : public Singleton<TimeManager> {
public:
    /// Begins to follow the app's sleeping and waking.
    void start();

    void setServerTime(double seconds) { offset_ = seconds - getClientUncorrectedTime(); }
    double getClientTime() const { return getClientUncorrectedTime() + offset_; }
    double getClientUncorrectedTime() const { return Clock::wholeSeconds(); }

    /// After a sleep of more than `seconds` the callback runs on the thread that reports the return, names in their
    /// order. A callback that touches the SDK's state queues that work to the SDK main thread.
    void setRestartCallback(const std::string& name, float seconds, std::function<void()> callback);
    void setRestartTimeInterval(const std::string& name, float seconds);

private:
    struct Restart {
        double threshold = 0;
        std::function<void()> callback;
    };

    void wake();

    std::atomic<double> offset_ = 0;
    std::atomic<double> sleepTime_ = 0;
    std::once_flag started_;
    std::recursive_mutex mutex_;  ///< A callback may register names again.
    std::map<std::string, Restart> restarts_;
};

}  // namespace tollan

// Adds up the time spent inside the game, so that a benchmark can tell it from the driver's searching and thinking.
#pragma once

#include <ctime>
#include <functional>

namespace driver {

class Stopwatch {
public:
    /// In milliseconds. The processor time is this thread's, which other programs on the machine hardly change.
    struct Reading {
        double wall = 0;
        double processor = 0;
    };

    template <class Work>
    void time(const Work& work) {
        const Reading start = now();
        work();
        const Reading end = now();
        sum_.wall += end.wall - start.wall;
        sum_.processor += end.processor - start.processor;
    }

    Reading reading() const { return sum_; }
    void reset() { sum_ = {}; }

private:
    static double millisecondsOf(clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    }
    static Reading now() { return {millisecondsOf(CLOCK_MONOTONIC), millisecondsOf(CLOCK_THREAD_CPUTIME_ID)}; }

    Reading sum_;
};

/// Times every step, and every event that the finger sends.
inline Stopwatch& gameStopwatch() {
    static Stopwatch stopwatch;
    return stopwatch;
}

/// Called before and after what the driver draws for its own eyes (a look at what is drawn, a screenshot), which is
/// none of the game's work: a benchmark counts, times and tidies up after it apart from the game's frames.
struct SightHooks {
    std::function<void()> before;
    std::function<void()> after;
};

inline SightHooks& sightHooks() {
    static SightHooks hooks;
    return hooks;
}

/// Calls the hooks around the driver's drawing for as long as it lives; one inside another calls none.
class SightScope {
public:
    SightScope() {
        if (depth()++ == 0 && sightHooks().before) sightHooks().before();
    }
    ~SightScope() {
        if (--depth() == 0 && sightHooks().after) sightHooks().after();
    }
    SightScope(const SightScope&) = delete;
    SightScope& operator=(const SightScope&) = delete;

private:
    static int& depth() {
        static int depth = 0;
        return depth;
    }
};

}  // namespace driver

// The clock of the town's day: which time of day it is, and how much game time has passed within it.
// Every change is stored at once.
#pragma once

#include "Toolkit/Base/Singleton.h"

class GameDayService : public kb::Singleton<GameDayService> {
public:
    /// Noon has no length, and passes at once.
    enum TimeType : int { kForenoon, kNoon, kAfternoon, kNight };

    GameDayService() { loadTime(); }

    float getCurrentTime() const { return time_; }
    TimeType getCurrentTimeType() const { return type_; }
    float getTimeOfTimeType(TimeType type) const;
    float getTimeOfCurrentTimeType() const { return getTimeOfTimeType(type_); }

    void loadTime();
    void saveTime() const;
    void reset();
    /// Moves on through the times of day that are over. False once the night is full: it never ends by itself.
    bool checkTime();
    /// True when the time of day changed.
    bool passTime(float gameTime);

    /// Lets the clock run by itself.
    void start();
    void pause();

private:
    void scheduleCallback();

    float time_ = 0;
    TimeType type_ = kForenoon;
};

/*
 * Advances a stored clock through the times of day. passTime adds game time, lets checkTime carry
 * any excess into the following times of day, then stores the result. While started, the scheduler
 * does this in ticks of kTick.
 */
#include "Progress/GameDayService.h"

#include "Progress/GameDataService.h"
#include "Progress/Stored.h"

namespace {

const Stored<float> kTime{"CurrentTime"};
const Stored<int> kTimeType{"CurrentTimeType"};

constexpr float kTick = 0.25f;
constexpr const char* kTickKey = "tick";
constexpr const char* kRowNames[] = {"TimeTypeForenoon", nullptr, "TimeTypeAfternoon", "TimeTypeNight"};

}  // namespace

float GameDayService::getTimeOfTimeType(TimeType type) const {
    const bool hasRow = type >= kForenoon && type <= kNight && kRowNames[type];
    return hasRow ? progress().getTimesOfTimeType(kRowNames[type]) : 0;
}

void GameDayService::loadTime() {
    time_ = kTime.get();
    type_ = TimeType(kTimeType.get());
}

void GameDayService::saveTime() const {
    kTime.put(time_);
    kTimeType.set(type_);
}

void GameDayService::reset() {
    time_ = 0;
    type_ = kForenoon;
    saveTime();
}

bool GameDayService::checkTime() {
    // With a forenoon of 10, a time of 10.25 becomes 0.25 at noon; noon's length is 0, so the same
    // 0.25 goes on into the afternoon.
    while (time_ >= getTimeOfCurrentTimeType()) {
        if (type_ >= kNight) return false;
        time_ -= getTimeOfCurrentTimeType();
        type_ = TimeType(type_ + 1);
    }
    return true;
}

bool GameDayService::passTime(float gameTime) {
    const TimeType before = type_;
    time_ += gameTime;
    checkTime();
    saveTime();
    return type_ != before;
}

void GameDayService::scheduleCallback() {
    passTime(kTick);
}

void GameDayService::start() {
    engine::Scheduler& scheduler = engine::director().scheduler();
    if (scheduler.isScheduled(this, kTickKey)) return scheduler.setPaused(this, false);
    // A ratio of 2 gives a tick every 0.5, each adding 0.25 of game time. The ratio is read only
    // here, so a later change does not reach a clock already scheduled.
    scheduler.schedule(this, kTickKey, {.interval = progress().getGameTimeToRealTimeRatio() * kTick},
                       [this] { scheduleCallback(); });
}

void GameDayService::pause() {
    engine::director().scheduler().setPaused(this, true);
}

#include "Sdk/Network/TimeManager.h"

#include <chrono>
#include <cmath>

#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/Schedule.h"

namespace tollan {
namespace {

std::atomic<double> standingTime = NAN;

}  // namespace

double Clock::now() {
    const double standing = standingTime;
    if (!std::isnan(standing)) return standing;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double Clock::wholeSeconds() {
    return std::floor(now());
}

void Clock::set(double seconds) {
    standingTime = seconds;
}

void TimeManager::start() {
    std::call_once(started_, [this] {
        DeviceInfoManager::getInstance()->setSleepCallback([this] { sleepTime_ = Clock::wholeSeconds(); });
        DeviceInfoManager::getInstance()->setWeakupCallback([this] { wake(); });
    });
}

void TimeManager::setRestartCallback(const std::string& name, float seconds, std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    restarts_[name] = {seconds, std::move(callback)};
}

void TimeManager::setRestartTimeInterval(const std::string& name, float seconds) {
    std::lock_guard lock(mutex_);
    restarts_[name].threshold = seconds;
}

// The callbacks run here, on the thread that reports the return; each hands its own work to the SDK main thread.
void TimeManager::wake() {
    if (sleepTime_ == 0) return;
    const double slept = Clock::wholeSeconds() - sleepTime_;
    std::lock_guard lock(mutex_);
    std::vector<std::function<void()>> due;  // Copies, so that a callback may register its own name again.
    for (const auto& [name, restart] : restarts_) {
        if (restart.callback && slept > restart.threshold) due.push_back(restart.callback);
    }
    for (const auto& callback : due) callback();
}

}  // namespace tollan

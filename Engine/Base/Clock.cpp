/*
 * Reads the system's time until one is set; from then on every reading, the local one too, comes
 * from the stored value.
 */
#include "Engine/Base/Clock.h"

#include <chrono>
#include <optional>

namespace engine {
namespace {

std::optional<double> setTime;

}  // namespace

double Clock::now() {
    if (setTime) return *setTime;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm Clock::localTime() {
    // The cast drops the fraction, so 12.9 becomes 12.
    const auto seconds = static_cast<std::time_t>(now());
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

void Clock::set(double secondsSinceEpoch) {
    setTime = secondsSinceEpoch;
}

void Clock::advance(double seconds) {
    if (setTime) *setTime += seconds;
}

}  // namespace engine

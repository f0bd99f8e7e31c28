// The log. Every line goes to standard error; tests listen in, and fail on an error that they did not expect.
#pragma once

#include <functional>
#include <string>

namespace engine::log {

enum class Level { Info, Warning, Error };

/// Something that happened as it should. Printed only when KELBRA_LOG is set.
[[gnu::format(printf, 1, 2)]] void info(const char* format, ...);
/// Something odd that the game's own rules allow.
[[gnu::format(printf, 1, 2)]] void warning(const char* format, ...);
/// Something missing or broken. Name the thing and the file that should hold it.
[[gnu::format(printf, 1, 2)]] void error(const char* format, ...);

/// Hears every line of every level, on the thread that logs it. An empty listener ends that.
void setListener(std::function<void(Level, const std::string&)> listener);

}  // namespace engine::log

/*
 * Formats a message, prints it to standard error with a prefix for its level, and hands the bare
 * text to a listener if one is set. The three public functions differ only in the level that they
 * pass to `write`, which prints and notifies under one lock. The listener also hears the info
 * lines that are not printed.
 */
#include "Engine/Base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "Engine/Base/Format.h"

namespace engine::log {
namespace {

struct State {
    // Recursive because the listener runs with the lock held: one that logs re-enters `write` on
    // the same thread and would deadlock on a plain mutex.
    std::recursive_mutex mutex;
    std::function<void(Level, const std::string&)> listener;
    bool verbose = std::getenv("KELBRA_LOG") != nullptr;
};

// Never destroyed: singletons still log while the process exits.
State& state() {
    static State& instance = *new State;
    return instance;
}

[[gnu::format(printf, 2, 0)]] void write(Level level, const char* pattern, va_list arguments) {
    // Indexed by the level's number, so the order must match the enum.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    const std::string line = formatList(pattern, arguments);
    const std::lock_guard lock(state().mutex);
    if (level != Level::Info || state().verbose) {
        std::fprintf(stderr, "kelbra: %s%s\n", kPrefixes[static_cast<int>(level)], line.c_str());
    }
    if (state().listener) state().listener(level, line);
}

}  // namespace

void info(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(Level::Info, format, arguments);
    va_end(arguments);
}

void warning(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(Level::Warning, format, arguments);
    va_end(arguments);
}

void error(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(Level::Error, format, arguments);
    va_end(arguments);
}

void setListener(std::function<void(Level, const std::string&)> listener) {
    const std::lock_guard lock(state().mutex);
    state().listener = std::move(listener);
}

}  // namespace engine::log

// A value that several threads share. It is copied in and out under its lock, so a stored callback runs unlocked.
#pragma once

#include <mutex>
#include <utility>

namespace tollan {

template <class T>
class Guarded {
public:
    Guarded() = default;
    explicit Guarded(T value) : value_(std::move(value)) {}

    T get() const {
        std::lock_guard lock(mutex_);
        return value_;
    }

    void set(T value) {
        std::lock_guard lock(mutex_);
        value_ = std::move(value);
    }

    /// Calls a copy of the stored function, if there is one.
    template <class... Arguments>
    void call(const Arguments&... arguments) const {
        if (const T function = get()) function(arguments...);
    }

private:
    mutable std::mutex mutex_;
    T value_{};
};

}  // namespace tollan

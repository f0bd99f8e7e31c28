// A file of the configuration store, as its user sees it: a stored text to begin with, and fetches that are tried three
// times, 30 seconds apart.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

namespace tollan {

class RemoteFile {
public:
    using Outcome = std::function<void(bool succeeded)>;
    /// Sends one request and tells how it ended.
    using Attempt = std::function<void(Outcome)>;

    RemoteFile(const char* name, const char* retryTimer) : name_(name), retryTimer_(retryTimer) {}

    /// The copy that an earlier fetch saved, else the packaged one.
    std::optional<std::string> storedText() const;
    void fetch(const Attempt& attempt);

private:
    static constexpr int kRetryTimes = 3;
    static constexpr float kRetryInterval = 30;

    void tryOnce(const Attempt& attempt);

    const char* name_;
    const char* retryTimer_;
    std::atomic<int> failures_ = 0;
};

}  // namespace tollan

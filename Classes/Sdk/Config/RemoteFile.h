// A file of the configuration store, as its user sees it: a stored text to begin with, and fetches that are tried a
// few times.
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

    struct Retry {
        const char* timer;
        int times;  ///< Requests in all.
        float interval;
    };

    /// The limit is that of a reply, and of the copy that one leaves.
    RemoteFile(const char* name, size_t limit, Retry retry) : name_(name), limit_(limit), retry_(retry) {}

    /// The copy that an earlier fetch saved, whatever it holds, else the packaged one. A saved copy that is over the
    /// limit is set aside.
    std::optional<std::string> storedText() const;
    std::optional<std::string> savedText() const;
    std::optional<std::string> packagedText() const;
    void fetch(const Attempt& attempt);

private:
    void tryOnce(const Attempt& attempt);

    const char* name_;
    size_t limit_;
    Retry retry_;
    std::atomic<int> retryTimes = 0;  ///< Failures in a row.
};

}  // namespace tollan

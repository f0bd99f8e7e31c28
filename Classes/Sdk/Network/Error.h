// The SDK's one reporter of failures. A report never stops its caller; it reaches the callback on the SDK main thread.
#pragma once

#include <functional>
#include <string>

namespace tollan {

struct Error {
    enum Domain {
        NoError,
        Undefine,
        JsonError,
        NetworkError,
        FileSystemError,
        DatabaseError,
        ServerReturnError,
        StoreError
    };
    using Callback = std::function<void(const std::string& event, const std::string& what, const std::string& reason)>;

    /// `what` names the place, `reason` the fault. Reports made while no callback is set are lost.
    static void handleError(Domain domain, const std::string& what, const std::string& reason);
    static void setCallback(Callback callback);
};

}  // namespace tollan

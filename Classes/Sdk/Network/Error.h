// The SDK's one reporter of failures. A report never stops its caller; it reaches the callback on the SDK main thread.
#pragma once

#include <functional>
#include <string>

#include "Sdk/Network/Field.h"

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

    /// One failure, on its way to the callback.
    Error(Domain domain, std::string event, std::string reason)
        : domain_(domain), event_(std::move(event)), reason_(std::move(reason)) {}

    TOLLAN_FIELD(Domain, domain_, getErrorDomain, setErrorDomain);
    TOLLAN_FIELD(std::string, event_, getEvent, setEvent);
    TOLLAN_FIELD(std::string, reason_, getReason, setReason);
};

}  // namespace tollan

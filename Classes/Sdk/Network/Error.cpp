#include "Sdk/Network/Error.h"

#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/Schedule.h"
#include "Sdk/Network/Utilities.h"

namespace tollan {
namespace {

constexpr const char* kDomainNames[] = {"NoError",         "Undefine",      "JsonError",         "NetworkError",
                                        "FileSystemError", "DatabaseError", "ServerReturnError", "StoreError"};

struct Reporter : Singleton<Reporter> {
    Guarded<Error::Callback> callback;
    std::optional<std::string> country;

    // Runs on the main thread, so that the worker never has to call into Java.
    void deliver(Error error, const std::string& what) {
        if (!country) country = device().getCountry();
        if (error.getErrorDomain() == Error::NetworkError && country->size() == 2)
            error.setReason(*country + "|" + error.getReason());
        callback.call(error.getEvent(), what, error.getReason());
    }
};

}  // namespace

void Error::handleError(Domain domain, const std::string& what, const std::string& reason) {
    Console::log("Tollan Error(%d):(%s)%s", domain, what.c_str(), reason.c_str());
    if (!Reporter::getInstance()->callback.get()) return;
    const Error error(domain, StringUtil::format("TNError_%s", kDomainNames[domain]), reason);
    Schedule::getInstance()->performFunctionInMainThread([=] { Reporter::getInstance()->deliver(error, what); });
}

void Error::setCallback(Callback callback) {
    Reporter::getInstance()->callback.set(std::move(callback));
}

}  // namespace tollan

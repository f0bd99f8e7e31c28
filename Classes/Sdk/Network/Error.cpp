#include "Sdk/Network/Error.h"

#include "Sdk/Network/Adapters.h"
#include "Sdk/Network/Schedule.h"

namespace tollan {
namespace {

constexpr const char* kDomainNames[] = {"NoError",         "Undefine",      "JsonError",         "NetworkError",
                                        "FileSystemError", "DatabaseError", "ServerReturnError", "StoreError"};

struct Reporter : Singleton<Reporter> {
    Guarded<Error::Callback> callback;
    std::optional<std::string> country;

    // Runs on the main thread, so that the worker never has to call into Java.
    void deliver(Error::Domain domain, const std::string& what, const std::string& reason) {
        if (!country) country = DeviceInfoManager::getInstance()->getCountry();
        const bool withCountry = domain == Error::NetworkError && country->size() == 2;
        callback.call(std::string("TNError_") + kDomainNames[domain], what,
                      withCountry ? *country + "|" + reason : reason);
    }
};

}  // namespace

void Error::handleError(Domain domain, const std::string& what, const std::string& reason) {
    Console::log("Tollan Error(%d):(%s)%s", domain, what.c_str(), reason.c_str());
    if (!Reporter::getInstance()->callback.get()) return;
    Schedule::getInstance()->performFunctionInMainThread(
        [=] { Reporter::getInstance()->deliver(domain, what, reason); });
}

void Error::setCallback(Callback callback) {
    Reporter::getInstance()->callback.set(std::move(callback));
}

}  // namespace tollan

/*
 * Records every call that reaches the interceptor and answers it from a table of handlers, kept in
 * a `Script` that the `StandIn` and the installed interceptor share.
 */
#include "Jni/StandIn.h"

#include <map>
#include <mutex>

namespace jni {
namespace {

// "com/example/QNJni" and "showBanner" give "QNJni.showBanner". Without a slash `rfind` gives
// npos, and adding 1 wraps to 0, so the whole path stays.
std::string qualifiedName(const Call& call) {
    return call.classPath.substr(call.classPath.rfind('/') + 1) + "." + call.method;
}

}  // namespace

struct StandIn::Script {
    std::mutex mutex;
    std::map<std::string, std::function<Value(const Call&)>> handlers;
    std::vector<Call> calls;

    std::optional<Value> play(const Call& call) {
        std::unique_lock lock(mutex);
        calls.push_back(call);
        auto found = handlers.find(qualifiedName(call));
        if (found == handlers.end()) found = handlers.find(call.method);
        if (found == handlers.end()) return std::nullopt;
        const auto handler = found->second;
        // Released before the handler runs, since a handler may itself make calls or read `calls`,
        // which take this mutex.
        lock.unlock();
        return handler(call);
    }
};

// The interceptor owns the script too, so a call still running on another thread can finish after
// the destructor.
StandIn::StandIn() : script_(std::make_shared<Script>()) {
    setInterceptor([script = script_](const Call& call) { return script->play(call); });
}

StandIn::~StandIn() {
    setInterceptor(nullptr);
}

void StandIn::answer(const std::string& method, Value value) {
    handle(method, [value](const Call&) { return value; });
}

void StandIn::handle(const std::string& method, std::function<Value(const Call&)> handler) {
    std::lock_guard lock(script_->mutex);
    script_->handlers[method] = std::move(handler);
}

std::vector<Call> StandIn::calls(const std::string& method) const {
    std::lock_guard lock(script_->mutex);
    std::vector<Call> found;
    for (const Call& call : script_->calls) {
        if (call.method == method || qualifiedName(call) == method) found.push_back(call);
    }
    return found;
}

void StandIn::forgetCalls() {
    std::lock_guard lock(script_->mutex);
    script_->calls.clear();
}

}  // namespace jni

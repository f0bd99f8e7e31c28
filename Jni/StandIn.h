// Plays the Java side for a test that has no virtual machine: while it lives it sees every call of Call.h, from any
// thread, and gives the answers that were scripted. Any other call gets its default.
#pragma once

#include <memory>

#include "Jni/Call.h"

namespace jni {

/// Methods are named "showBanner", or "QNJni.showBanner" where two classes share the name.
class StandIn {
public:
    StandIn();
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    /// The value must be of the very type that the caller asks for.
    void answer(const std::string& method, Value value);
    /// The function runs on the caller's thread; for a void method it returns `{}`.
    void handle(const std::string& method, std::function<Value(const Call&)> handler);

    std::vector<Call> calls(const std::string& method) const;
    int count(const std::string& method) const { return static_cast<int>(calls(method).size()); }
    void forgetCalls();

private:
    struct Script;
    std::shared_ptr<Script> script_;
};

}  // namespace jni

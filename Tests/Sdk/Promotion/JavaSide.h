// The SDK as the Java side uses it, for tests that go through that side.
#pragma once

#include "Sdk/Network/JavaBridge.h"
#include "Tests/Sdk/Harness/JvmHost.h"
#include "Tests/Sdk/Harness/SdkTest.h"

namespace sdktest {

/// The launcher's start-up, with the test as the main loop.
inline void startSdk() {
    JavaBridge::call("Sdk", "start", "demo");
    settle();
}

template <class Result = void, class... Arguments>
Result gameShow(const char* method, const Arguments&... arguments) {
    return JavaBridge::call<Result>("KelbraGameShow", method, arguments...);
}

/// What the game asks of its app.
template <class Result = void, class... Arguments>
Result app(const char* method, const Arguments&... arguments) {
    return jni::call<Result>("com/lumora/kelbra/template/QNJni", method, arguments...);
}

/// The responder's reports since it was last asked, but for those about requests.
inline std::vector<std::string> takeReports() {
    std::vector<std::string> calls = driver::JvmTest::takeJavaCalls();
    std::erase_if(calls, [](const std::string& call) {
        const bool isReport =
            call.starts_with("did") || call.starts_with("should") || call.find("Finished") != call.npos;
        return !isReport || call.starts_with("didReciveWeb") || call.starts_with("didCache");
    });
    return calls;
}

}  // namespace sdktest

// The fixture under every test of what crosses JNI: the real Java side in a virtual machine inside the test's process,
// with its JNI checks on, and the driver to play the game. The Java side keeps its state, so run one test a process.
#pragma once

#include "Application/GameApplication.h"
#include "Jni/Call.h"
#include "Tests/Driver/EngineTest.h"

namespace driver {

inline constexpr const char* kProbe = "com/lumora/kelbra/test/Probe";

class JvmTest : public EngineTest {
public:
    JvmTest();
    ~JvmTest() override;

    void launchGame();

    /// The calls that reached the Java side since it was last asked, each as "method[first, second]".
    static std::vector<std::string> takeJavaCalls();
    /// Scripts a query's answer, or keeps a request from acting.
    static void answer(const std::string& method, bool value) { jni::call(kProbe, "answer", method, value); }
    /// The user's home folder, as the Java side sees it. It starts empty.
    static const std::string& homeFolder();

private:
    GameApplication application_;
};

std::vector<std::string> linesOf(const std::string& text);

}  // namespace driver

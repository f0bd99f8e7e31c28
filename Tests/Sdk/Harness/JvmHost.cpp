/*
 * Plays a test run against the real Java side: boot gives Java its folders and country, the bridge
 * carries ticks, pauses and resumes, and System.exit ends the process with the test's verdict.
 * boot must come first, since game() throws when no game object has been made.
 */
#include "Tests/Sdk/Harness/JvmHost.h"

#include "Sdk/Network/JavaBridge.h"
#include "Tests/Sdk/Harness/Host.h"

using tollan::JavaBridge;

namespace sdktest::host {
namespace {

struct Game : driver::JvmTest {
    Game() { endsTheProcess_ = true; }
    void TestBody() override {}
};

std::optional<Game> running;

}  // namespace

driver::JvmTest& game() {
    return running.value();
}

void boot(const std::string& assetFolder, const std::string& dataFolder, const std::string& country) {
    setenv("KELBRA_TEST_DATA", dataFolder.c_str(), 1);
    running.emplace();
    // As the Java side does before anything else, so that the SDK finds its classes.
    jni::call("com/vantor/kelbragameshow/SdkProbe", "setContext", assetFolder, dataFolder, country);
}

void tick() {
    JavaBridge::call("KelbraGameShow", "nativeMainLoop");
}

void pause() {
    JavaBridge::call("Sdk", "onPause");
}

void resume() {
    JavaBridge::call("Sdk", "onResume");
}

void exit() {
    running.reset();
    std::fflush(nullptr);
    // System.exit does not come back; abort behind it keeps the promise of noreturn.
    jni::call("java/lang/System", "exit", int{testing::Test::HasFailure()});
    std::abort();
}

}  // namespace sdktest::host

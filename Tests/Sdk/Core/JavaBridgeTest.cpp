// What crosses to the Java side and back, in a real virtual machine; a stand-in has none of it.
#include <cstdarg>
#include <cstdio>
#include <thread>

#include "Sdk/Network/Error.h"
#include "Sdk/Network/JavaBridge.h"
#include "Tests/Sdk/Harness/JvmHost.h"
#include "Tests/Sdk/Harness/SdkTest.h"

namespace sdktest {
namespace {

using Bridge = SdkTest;

// Global because the log function is a plain function pointer and cannot carry captured state.
std::vector<std::string> logged;

void note(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // Longer messages are cut to 255 characters and the closing zero.
    char line[256];
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    logged.push_back(line);
}

TEST_F(Bridge, TextsAndMissingMethodsCrossSafely) {
    run([] {
        // The emoji lies outside the basic plane: Java holds it as a surrogate pair, and JNI's
        // modified UTF-8 spells it in six bytes where standard UTF-8 takes four. Only a real
        // conversion each way returns it unchanged.
        EXPECT_EQ(JavaBridge::call<std::string>("SdkProbe", "echo", "照😀"), "照😀");
        // The empty result, and not "default", shows that the call went through. The cast gives
        // the null a text type, which a bare nullptr lacks.
        EXPECT_EQ(JavaBridge::callOr<std::string>("default", "SdkProbe", "echo", static_cast<const char*>(nullptr)),
                  "");
        EXPECT_EQ(JavaBridge::call<std::string>("SdkProbe", "loneSurrogate"), "");
        jni::setLog(note);
        // With no argument and an int result, the signature differs from the echo used above, so
        // the lookup by name and signature finds no method.
        EXPECT_EQ(JavaBridge::callOr(7, "SdkProbe", "echo"), 7);
        EXPECT_EQ(JavaBridge::callOr(7, "NoSuchClass", "echo"), 7);
        EXPECT_THAT(logged, ElementsAre("Failed to find static method id of echo",
                                        "Classloader failed to find class of com/vantor/kelbragameshow/NoSuchClass",
                                        "Failed to find class com/vantor/kelbragameshow/NoSuchClass"));
        JavaBridge::call("TNHelper", "setDeviceId", "other");
        // An empty identifier is ignored: the device still answers "other" below.
        JavaBridge::call("TNHelper", "setDeviceId", "");
        EXPECT_EQ(device().getDeviceId(), "other");
    });
}

TEST_F(Bridge, BeforeAContextGivesTheClassLoaderNoClassIsFound) {
    run([] {
        // The probe class exists, as the test above calls it, so only the missing loader can make
        // this lookup fail.
        jni::setClassLoader(JavaBridge::getEnv(), nullptr);
        jni::setLog(note);
        EXPECT_EQ(JavaBridge::callOr<std::string>("default", "SdkProbe", "echo", "text"), "default");
        EXPECT_THAT(logged, ElementsAre("Failed to find class com/vantor/kelbragameshow/SdkProbe"));
    });
}

TEST_F(Bridge, TheCountryIsReadOnceAndPrefixesEveryLaterNetworkReport) {
    run([] {
        Error::handleError(Error::NetworkError, "First", "Code: 1");
        EXPECT_THAT(takeErrors(), ElementsAre("TNError_NetworkError First de|Code: 1"));
        JavaBridge::call("SdkProbe", "setCountry", "FR");
        // The device reports the new country in lower case, yet the next error still carries "de",
        // which was read for the first report.
        ASSERT_EQ(device().getCountry(), "fr");
        Error::handleError(Error::NetworkError, "Second", "Code: 2");
        EXPECT_THAT(takeErrors(), ElementsAre("TNError_NetworkError Second de|Code: 2"));
    });
}

TEST_F(Bridge, ANativeThreadDoesNotKeepTheMachineAlive) {
    run([] {
        // Static, as the detached thread outlives this lambda's frame.
        static std::atomic<bool> answered;
        std::thread([] {
            answered = device().getCountry() == "de";
            // Keeps the thread running while the machine is shut down below. DestroyJavaVM waits
            // for attached threads that are not daemons, so one attached the ordinary way would
            // hold it up for the hour.
            std::this_thread::sleep_for(std::chrono::hours(1));
        }).detach();
        tickUntil([] { return answered.load(); });
        // Ends the process here, as no Java machine is left for later steps. The status is 0 only
        // if the shutdown succeeded and no expectation failed.
        _exit(jni::getJavaVM()->DestroyJavaVM() != JNI_OK || HasFailure());
    });
}

}  // namespace
}  // namespace sdktest

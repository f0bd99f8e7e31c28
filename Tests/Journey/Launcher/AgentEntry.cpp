// Makes a library of tests an agent of the launcher's virtual machine. The agent's option names the test to run.
#include <gtest/gtest.h>
#include <jni.h>

#include "Engine/Scene/Director.h"

using namespace engine;

namespace {

void runTest(const std::string& name) {
    testing::InitGoogleTest();
    GTEST_FLAG_SET(filter, "*." + name);
    if (RUN_ALL_TESTS() == 0) return director().quit();
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

extern "C" JNIEXPORT jint Agent_OnLoad(JavaVM*, char* test, void*) {
    director().scheduler().post([name = std::string(test ? test : "")] { runTest(name); });
    return JNI_OK;
}

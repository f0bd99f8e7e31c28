/*
 * Starts one Java virtual machine inside the test's process and sets a game fixture on top of it.
 * The constructor prepares the environment, starts the machine on first use, loads the native
 * library through the probe class and empties the probe's record of calls; launchGame then starts
 * the game. Complaints from the machine's JNI checks become test failures, and the home folder is
 * removed at the end.
 */
#include <jni.h>

#include <filesystem>
#include <sstream>

#include "Sdk/Network/AdaptersAndroid.h"
#include "Tests/Host/JvmTest.h"

namespace fs = std::filesystem;

namespace driver {
namespace {

// The machine speaks only to complain, as of a broken JNI rule.
jint failOnComplaint(FILE*, const char* pattern, va_list arguments) {
    ADD_FAILURE() << engine::formatList(pattern, arguments);
    return 0;
}

void startMachine() {
    const std::string build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    // The options keep bare pointers into these strings, so the array has to outlive the call that
    // creates the machine; vfprintf stays last because options.back() receives the hook.
    std::string texts[] = {"-Djava.class.path=" + build + "/kelbra.jar:" + build + "/probe.jar",
                           "-Duser.language=en",
                           "-Xcheck:jni",
                           "-XX:+UseSerialGC",
                           "-XX:TieredStopAtLevel=1",
                           "-XX:-UsePerfData",
                           "-XX:+AllowUserSignalHandlers",
                           "vfprintf"};
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) options.push_back({text.data(), nullptr});
    options.back().extraInfo = reinterpret_cast<void*>(failOnComplaint);
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) fail("no virtual machine");

    const jclass probe = env->FindClass(kProbe);
    if (!probe) fail("probe.jar is not built");
    env->CallStaticVoidMethod(probe, env->GetStaticMethodID(probe, "load", "(Ljava/lang/String;)V"),
                              env->NewStringUTF((build + "/libkelbra.so").c_str()));
    if (env->ExceptionCheck()) fail("the Java side cannot load the library");
}

}  // namespace

JvmTest::JvmTest() {
    // Set ahead of the machine, because Java's System.getenv copies the environment once.
    setenv("HOME", homeFolder().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    [[maybe_unused]] static const bool started = (startMachine(), true);
    tollan::FileManagerAndroid::setAssetManager(engine::files::assetRoot() + "sd");
    takeJavaCalls();
}

JvmTest::~JvmTest() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing, which in a destructor would
    // end the process.
    fs::remove_all(homeFolder(), ignored);
}

void JvmTest::launchGame() {
    if (!application_.launch()) fail("the game did not launch");
    step();
}

std::vector<std::string> JvmTest::takeJavaCalls() {
    return linesOf(jni::call<std::string>(kProbe, "takeCalls"));
}

const std::string& JvmTest::homeFolder() {
    static const std::string home = dataFolder() + "home/";
    return home;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // A closing newline adds no empty line: two lines that both end in one give two entries, and
    // empty text gives none.
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace driver

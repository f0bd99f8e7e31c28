/*
 * Takes the place of the Java side inside the process: handlers answer what the SDK asks, and
 * tick, pause and resume call the native entry points that Java would call. boot must run before
 * them, as it reads back the settings that earlier runs left in the data folder and registers the
 * answers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iomanip>

#include "Jni/StandIn.h"
#include "Sdk/Network/AdaptersAndroid.h"
#include "Sdk/Network/JavaBridge.h"
#include "Tests/Sdk/Harness/Host.h"

TOLLAN_NATIVE(void, KelbraGameShow, nativeMainLoop);
TOLLAN_NATIVE(void, KelbraGameShow, nativeOnPause);
TOLLAN_NATIVE(void, KelbraGameShow, nativeOnResume);

namespace sdktest::host {
namespace {

/// Settings, as a journal of lines that the next run reads again.
struct Store {
    // Held over the map and the journal together, so calls from two threads cannot mix their
    // lines.
    std::mutex mutex;
    std::map<std::string, std::string> values;
    std::ofstream journal;
};

std::optional<jni::StandIn> java;
Store store;

template <class T>
void serveSettings(const std::string& type) {
    java->handle("get" + type + "ForKey", [](const jni::Call& call) -> jni::Value {
        std::lock_guard lock(store.mutex);
        const auto found = store.values.find(std::get<std::string>(call.arguments[0]));
        // The second argument is the caller's default, handed back untouched for a key that was
        // never set.
        if (found == store.values.end()) return call.arguments[1];
        if constexpr (std::is_arithmetic_v<T>) return static_cast<T>(std::stod(found->second));
        return found->second;
    });
    java->handle("set" + type + "ForKey", [](const jni::Call& call) -> jni::Value {
        std::lock_guard lock(store.mutex);
        const auto& key = std::get<std::string>(call.arguments[0]);
        // Seventeen digits bring any double back exactly; a bool is stored as 0 or 1.
        store.values[key] = (std::ostringstream() << std::setprecision(17) << std::get<T>(call.arguments[1])).str();
        // endl flushes each line out of the process, so a setting survives a run that ends by
        // SIGKILL.
        store.journal << std::quoted(key) << std::quoted(store.values[key]) << std::endl;
        return {};
    });
}

}  // namespace

void boot(const std::string& assetFolder, const std::string& dataFolder, const std::string& country) {
    std::ifstream earlier(dataFolder + "settings");
    // A key may stand in the journal many times; the last line wins.
    for (std::string key, value; earlier >> std::quoted(key) >> std::quoted(value);) store.values[key] = value;
    store.journal.open(dataFolder + "settings", std::ios::app);

    java.emplace();
    serveSettings<bool>("Bool");
    serveSettings<int>("Integer");
    serveSettings<float>("Float");
    serveSettings<double>("Double");
    serveSettings<std::string>("String");
    // The folder ends with "/", which this answer leaves off.
    java->answer("getWritablePath", dataFolder.substr(0, dataFolder.size() - 1));
    java->answer("getCountry", country);
    java->answer("getPackageName", "demo.app");
    java->answer("getAppVersion", "1.2.3");
    java->answer("getDeviceId", "d1");
    tollan::FileManagerAndroid::setAssetManager(assetFolder);
}

void tick() {
    Java_com_vantor_kelbragameshow_KelbraGameShow_nativeMainLoop(nullptr, nullptr);
}

void pause() {
    Java_com_vantor_kelbragameshow_KelbraGameShow_nativeOnPause(nullptr, nullptr);
}

void resume() {
    Java_com_vantor_kelbragameshow_KelbraGameShow_nativeOnResume(nullptr, nullptr);
}

void exit() {
    std::exit(testing::Test::HasFailure());
}

}  // namespace sdktest::host

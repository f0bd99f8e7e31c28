// The fixture under the SDK's tests: a loopback server that every address points to (the configuration store's over
// HTTPS, with the server's authority trusted), an empty data folder, and runs of the SDK, each in a process of its own.
// In a run the test is the SDK main thread, and the clock moves only when told.
#pragma once

#include <gmock/gmock.h>

#include "Sdk/Network/Adapters.h"
#include "Tests/Sdk/Harness/Host.h"
#include "Tests/Sdk/Harness/Server.h"

namespace sdktest {

using namespace testing;
using namespace tollan;

constexpr double kStartTime = 1'800'001'000;
constexpr const char* kConfigPath = "/vantorres/projconfig2/demo.app/1.2.3.json";
constexpr const char* kBannerPath = "/vantorres/ccbconfig/config/android/";
/// Nothing listens here.
constexpr const char* kClosedPort = "http://127.0.0.1:1";
/// Nor on any port of this host that the SDK asks: the test servers keep off 127.0.x.x.
constexpr const char* kClosedHost = "127.0.0.2";

class SdkTest : public Test {
protected:
    SdkTest();
    ~SdkTest() override;

    void run(const std::function<void()>& body);
    /// A run that ends as by a power cut.
    void runAndKill(const std::function<void()>& body);

    /// For the runs to come: the promotion server's host, and the configuration store's for HTTPS, which is by default
    /// the promotion host on its port 7777. The analytics server is left to its default, the promotion server. An
    /// empty host empties every address.
    static void pointAddressesAt(const std::string& host, const std::string& secureStore = "");
    void pointAddressesAtServer() const { pointAddressesAt(server.host(), server.secureAuthority("localhost")); }
    /// Runs SQL on a queue's file from outside, and gives the last value that it answers.
    std::string sql(const std::string& file, const std::string& statements) const;

    const std::string data;  ///< Ends with "/".
    std::string assets;
    std::string country = "DE";
    double startTime = kStartTime;
    const Server server;

private:
    int statusOfRun(const std::function<void()>& body);
};

/// Ticks until the condition holds.
void tickUntil(const std::function<bool()>& condition);
void waitForWorker();
/// Ticks until the worker and the network have nothing left to do.
void settle();
/// Moves the clock, and ticks once.
void jump(double seconds);
/// Moves the clock between two settlings.
void advance(double seconds);
void sleepFor(double seconds);

/// Runs the work while no file can grow past a few lines, as on a full disk: a queue's page and its journal, or a
/// picture, cannot be written, and the lines that a test reads can.
void onFullDisk(const std::function<void()>& work);

/// The SDK's reports since it was last asked, as "event what reason". It settles first.
std::vector<std::string> takeErrors();
/// The lines that the body writes on standard error and that begin with the prefix: "tollan: " for the SDK's, and
/// "kelbra: " for the Java side's.
std::vector<std::string> logLines(const std::string& prefix, const std::function<void()>& body);

}  // namespace sdktest

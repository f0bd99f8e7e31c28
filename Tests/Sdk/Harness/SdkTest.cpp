/*
 * Runs each test body in a forked child that boots the SDK, while the parent keeps the loopback
 * server and the data folder and judges the child by its wait status. Since the folder and the
 * server outlive a child, a later run of the same test finds what earlier ones saved. Inside a run
 * the free functions do the main loop's work: they tick the host by hand, and timed work falls due
 * only when they move the clock.
 */
#include "Tests/Sdk/Harness/SdkTest.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "Sdk/Network/AsyncTask.h"
#include "Sdk/Network/Error.h"
#include "Sdk/Network/HttpClient.h"
#include "Sdk/Network/TimeManager.h"

using namespace std::chrono_literals;

namespace sdktest {
namespace {

/// More than the longest chain of hand-overs between the worker and the main thread.
constexpr int kQuietRounds = 20;

// Filled in the child of a run, so the parent and the next run start with none.
std::vector<std::string> errors;

std::string makeFolder() {
    std::string path = std::filesystem::temp_directory_path() / "kelbra-sdk-XXXXXX";
    return std::string(mkdtemp(path.data())) + '/';
}

}  // namespace

SdkTest::SdkTest() : data(makeFolder()), assets(PACKAGED_FILES), server(data) {
    // The packaged banners name a host that does not exist; not even its name is looked up.
    setenv("https_proxy", kClosedPort, 1);
    // The server under test is exempt from the closed proxy, or no run could reach it.
    setenv("no_proxy", "127.0.0.0/8,localhost", 1);
    setenv("KELBRA_CA_FILE", (data + "authority.pem").c_str(), 1);
    pointAddressesAtServer();
}

SdkTest::~SdkTest() {
    std::filesystem::remove_all(data);
}

void SdkTest::pointAddressesAt(const std::string& host, const std::string& secureStore) {
    const std::string store = host.empty() ? "" : host + ":7777";
    setenv("KELBRA_API_HOST", host.c_str(), 1);
    unsetenv("KELBRA_ANALYTICS_URL");
    setenv("KELBRA_CONFIG_HOST", host.empty() || secureStore.empty() ? store.c_str() : secureStore.c_str(), 1);
    setenv("KELBRA_BANNER_HOST", store.c_str(), 1);
}

int SdkTest::statusOfRun(const std::function<void()>& body) {
    // Text still in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    int status = 0;
    if (const pid_t child = fork(); child != 0) return waitpid(child, &status, 0) == child ? status : -1;
    try {
        Clock::set(startTime);
        host::boot(assets, data, country);
        Error::setCallback(
            [](auto& event, auto& what, auto& reason) { errors.push_back(event + " " + what + " " + reason); });
        body();
    } catch (const std::exception& failure) {
        // The exception must not unwind into the child's copy of the test runner; as a failure it
        // reaches the parent through the exit status.
        ADD_FAILURE() << failure.what();
    }
    host::exit();
}

void SdkTest::run(const std::function<void()>& body) {
    EXPECT_EQ(statusOfRun(body), 0) << "the run failed";
}

void SdkTest::runAndKill(const std::function<void()>& body) {
    const int status = statusOfRun([&] {
        body();
        // A failed body returns instead, so the child exits normally and the parent's check for
        // SIGKILL fails.
        if (!HasFailure()) std::raise(SIGKILL);
    });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run failed";
}

std::string SdkTest::sql(const std::string& file, const std::string& statements) const {
    std::string answer;
    const auto keep = [](void* text, int, char** values, char**) {
        // Called for each row, so the last row's first column stays; the 0 after the comma tells
        // SQLite to go on.
        return *static_cast<std::string*>(text) = values[0], 0;
    };
    sqlite3* database = nullptr;
    sqlite3_open((data + file).c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, statements.c_str(), keep, &answer, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_close(database);
    return answer;
}

void onFullDisk(const std::function<void()>& work) {
    // Ignoring the signal makes a write past the limit fail with an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{2048, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    work();
    setrlimit(RLIMIT_FSIZE, &usual);
}

void tickUntil(const std::function<bool()>& condition) {
    // Measured in real time, because the test's own clock stands still while this loop waits.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (host::tick(); !condition(); host::tick()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the awaited condition never held");
        std::this_thread::sleep_for(200us);
    }
}

void waitForWorker() {
    // Shared with the callback, which may still be queued if the wait throws.
    const auto reached = std::make_shared<bool>();
    addAsyncTask([] { return true; }, [reached](bool) { *reached = true; });
    tickUntil([&] { return *reached; });
}

void settle() {
    int quiet = 0;
    tickUntil([&] {
        waitForWorker();
        // One busy round starts the count again, so a request born of a late hand-over is still
        // waited for.
        quiet = network::HttpClient::getInstance()->isIdle() ? quiet + 1 : 0;
        return quiet == kQuietRounds;
    });
}

void jump(double seconds) {
    Clock::set(Clock::now() + seconds);
    host::tick();
}

void advance(double seconds) {
    settle();
    jump(seconds);
    settle();
}

void sleepFor(double seconds) {
    settle();
    host::pause();
    // No tick comes between pause and resume, so the SDK meets the whole gap at once when it
    // wakes.
    Clock::set(Clock::now() + seconds);
    host::resume();
    settle();
}

std::vector<std::string> takeErrors() {
    settle();
    return std::exchange(errors, {});
}

std::vector<std::string> logLines(const std::string& prefix, const std::function<void()>& body) {
    std::fflush(stderr);
    // Standard error is swapped at the descriptor, which also catches Java's lines and plain C
    // writes.
    const int kept = dup(STDERR_FILENO);
    std::FILE* written = std::tmpfile();
    dup2(fileno(written), STDERR_FILENO);
    body();
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    std::rewind(written);
    std::vector<std::string> lines;
    for (char line[4096]; std::fgets(line, sizeof line, written);)
        if (std::string_view(line).starts_with(prefix)) lines.emplace_back(line, std::strcspn(line, "\n"));
    std::fclose(written);
    return lines;
}

}  // namespace sdktest

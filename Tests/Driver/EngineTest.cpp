/*
 * Builds the surroundings of each test in the fixture's constructor and takes them apart in its
 * destructor, with the running state held in three globals: the log watch, the data folder and the
 * saved environment. Each constructor overwrites those globals, so two fixtures cannot live at
 * once in a process. The free functions adjust or read the same state while a test runs. A test of
 * restarts launches this program again for each run, and environment variables tell the child
 * which run to play and which folder to use.
 */
#include "Tests/Driver/EngineTest.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "Sdk/Network/AsyncTask.h"
#include "Sdk/Network/HttpClient.h"
#include "Sdk/Network/Singleton.h"

using namespace engine;
namespace fs = std::filesystem;

/// Defined by each test program.
extern const char* const kTestLabel;

namespace driver {
namespace {

constexpr double kStartTime = 1'780'000'000;  // A Thursday in May 2026.
constexpr const char* kRunVariable = "KELBRA_TEST_RUN";
// Set only for a child run by this code; when it is non-empty, the folder belongs to the parent
// process and the child leaves it in place.
constexpr const char* kDataVariable = "KELBRA_TEST_DATA";

struct Watch {
    std::vector<std::string> lines;
    std::vector<std::string> allowed;
    std::vector<std::string> expected;
    log::Level failingLevel = log::Level::Error;
} watch;

// Ends in '/', since file names are appended to it directly.
std::string folder;
/// The process's environment as the test found it.
std::vector<std::string> environment;

std::vector<std::string> currentEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    return variables;
}

/// Takes back what the test set in the environment, and puts back what it took away.
void restoreEnvironment() {
    for (const std::string& variable : currentEnvironment()) {
        // Whole "NAME=value" entries are compared, so a variable whose value changed is unset here
        // too and gets its old value back in the second loop. The walk is over a copy, because
        // unsetenv alters the array behind environ.
        if (std::ranges::find(environment, variable) == environment.end())
            unsetenv(variable.substr(0, variable.find('=')).c_str());
    }
    for (const std::string& variable : environment) {
        const size_t equals = variable.find('=');
        setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
    }
}

// The fallback stands in only for an unset variable; one set to nothing gives an empty string.
std::string variable(const char* name, const char* fallback = "") {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

void hear(log::Level level, const std::string& line) {
    // Kept before the check, so that allowed lines and those below the failing level still count
    // in timesLogged.
    watch.lines.push_back(line);
    const auto isInLine = [&line](const std::string& text) { return line.find(text) != line.npos; };
    if (level >= watch.failingLevel && std::ranges::none_of(watch.allowed, isInLine))
        ADD_FAILURE() << "logged: " << line;
}

std::string makeDataFolder() {
    std::string path = variable(kDataVariable);
    if (!path.empty()) return path;
    path = fs::temp_directory_path() / "kelbra-test-XXXXXX";
    return std::string(mkdtemp(path.data())) + '/';
}

void openView() {
    int width = 540, height = 960;
    // Without a readable size the defaults stay. The design width is fixed at 320 and the height
    // follows the window's shape: 480x720 gives 320x480.
    std::sscanf(variable("KELBRA_TEST_SIZE").c_str(), "%dx%d", &width, &height);
    director().setFrameSize({width, height});
    director().setDesignSize({320, 320.f * height / width});
}

/// Waits for the SDK's worker to finish what it was given, and for its transfers to end. What they hand back to the
/// main thread is dropped with the SDK's loop.
bool bringSdkToRest() {
    constexpr auto kSdkPatience = std::chrono::seconds(10);
    // Shared with the task, which may still run after this function has given up and returned.
    const auto reached = std::make_shared<std::atomic<bool>>(false);
    tollan::addAsyncTask([reached] { return *reached = true; }, {});
    const auto deadline = std::chrono::steady_clock::now() + kSdkPatience;
    while (!*reached || !tollan::network::HttpClient::getInstance()->isIdle()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Everything that the game and the SDK keep for the process goes back to how a new process finds it.
void forgetTheProcess() {
    if (!bringSdkToRest()) return ADD_FAILURE() << "the SDK's threads were still at work";
    tollan::forgetSingletons();
}

fs::path thisProgram() {
    return fs::read_symlink("/proc/self/exe");
}

}  // namespace

EngineTest::EngineTest() {
    environment = currentEnvironment();
    watch = {};
    log::setListener(hear);
    folder = makeDataFolder();
    files::setWritablePath(folder);
    files::clearSearchPaths();
    files::addSearchPath("sd");
    platform::setLanguage(Language::English);
    Clock::set(kStartTime);
    Random::fix(seed());
    openView();
}

// The order matters: the expected errors are checked after the shutdown, so that what it logs
// still counts, and the listener goes after that. The environment comes last, since the folder's
// removal still asks it whose folder this is.
EngineTest::~EngineTest() {
    setFrameObserver(nullptr);
    director().shutDown();
    audio::shutDown();
    if (!endsTheProcess_) forgetTheProcess();
    closeStores();
    for (const std::string& text : watch.expected) EXPECT_GT(timesLogged(text), 0) << "never logged: " << text;
    log::setListener(nullptr);
    std::error_code ignored;
    if (variable(kDataVariable).empty()) fs::remove_all(folder, ignored);
    restoreEnvironment();
}

Scene& EngineTest::emptyScene() {
    director().replaceScene(Scene::create());
    step();
    return *director().runningScene();
}

Scene& EngineTest::sceneWithBackdrop() {
    Scene& scene = emptyScene();
    scene.addChild(ColorLayer::create(Color::hex(0xbfe3f2)), -1)->setName("backdrop");
    return scene;
}

const std::string& dataFolder() {
    return folder;
}

std::string screenshotFolder() {
    const std::string size = variable("KELBRA_TEST_SIZE");
    // Ends in '/' either way, as joining an empty path adds one.
    return fs::path(BUILD_FOLDER) / "screens" / kTestLabel / (size.empty() ? "" : size + '/');
}

int seed() {
    return std::stoi(variable("KELBRA_SEED", "1"));
}

void expectError(const std::string& text) {
    allowErrors(text);
    watch.expected.push_back(text);
}

void allowErrors(const std::string& text) {
    watch.allowed.push_back(text);
}

void forbidWarnings() {
    watch.failingLevel = log::Level::Warning;
}

int timesLogged(const std::string& text) {
    return std::ranges::count_if(watch.lines,
                                 [&text](const std::string& line) { return line.find(text) != line.npos; });
}

void inSeparateRuns(const std::vector<std::function<void()>>& runs) {
    // In a child process the same test gets here again, plays its one run and returns before
    // launching anything.
    if (const std::string run = variable(kRunVariable); !run.empty()) return runs.at(std::stoi(run))();

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string shared = folder + "runs/";
    fs::create_directory(shared);
    for (size_t run = 0; run < runs.size(); ++run) {
        const std::string command =
            format("%s=%zu %s='%s' '%s' --gtest_brief=1 --gtest_filter='%s.%s'", kRunVariable, run, kDataVariable,
                   shared.c_str(), thisProgram().c_str(), test.test_suite_name(), test.name());
        // The first run that fails ends the test, as later runs build on its data. The message
        // counts from 1, the variable from 0.
        ASSERT_EQ(std::system(command.c_str()), 0) << "in run " << run + 1;
    }
}

void forDamagedCopies(const std::string& file, const std::string& copyName,
                      const std::function<void(const std::string& path)>& load) {
    constexpr int kCuts = 24, kFlips = 120;
    const std::string good = files::read(file).value_or("");
    // Stops on a missing file as well, which reads as empty here; the flips need at least one byte
    // to hit.
    ASSERT_FALSE(good.empty());
    allowErrors();
    const auto loadCopy = [&](const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before the load.
        std::ofstream(folder + copyName, std::ios::binary) << bytes;
        load(folder + copyName);
    };
    // Lengths run from empty to just short of whole: 1000 bytes give 0, 41, 83 and so on up to
    // 958.
    for (int cut = 0; cut < kCuts; ++cut) loadCopy(good.substr(0, good.size() * cut / kCuts));
    for (int flip = 0; flip < kFlips; ++flip) {
        std::string flipped = good;
        // Each copy starts from the good bytes and differs in a single bit, drawn from the
        // generator that the fixture seeds.
        flipped[Random::below(good.size())] ^= 1 << Random::below(8);
        loadCopy(flipped);
    }
}

}  // namespace driver

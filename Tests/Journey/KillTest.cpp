// The first day, killed at each of its changes of scene. Every run is a process of its own that starts at the title,
// on the same data folder, and is killed at the first change at which no run was killed before.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "RestPlace/Album/PhotoDataService.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Journey/DayPlay.h"
#include "Tests/Journey/Outcome.h"
#include "Tests/Town/TownPlay.h"

using namespace driver;
using namespace engine;
using enum GameDataService::SCENE;
namespace fs = std::filesystem;

namespace {

constexpr int kMostRuns = 200;

/// The day is cut into stretches, so that their tests can run side by side.
const std::vector<std::string> kStretches = {"Opening", "DressingRoom", "Woman",  "Man",  "OldWoman",
                                             "OldMan",  "Pharmacy",     "Shop",   "Race", "Coloring",
                                             "Doodle",  "Studio",       "Evening"};

std::string currentStretch() {
    const auto place = GameDataService::SCENE(progress().getCurrentMainLevel());
    if (progress().getCurrentDay() > 1) return kStretches.back();
    constexpr int kFirstOf[] = {0, 1, 7, 8, 11, 12};
    const bool isCut = place == kHospital || place == kPark;
    return kStretches.at(kFirstOf[place] + (isCut ? progress().getCurrentSubLevel(place) : 0));
}

/// Changes of scene that differ in this are different moments of the day.
std::string currentStanding() {
    const auto place = GameDataService::SCENE(progress().getCurrentMainLevel());
    const int finished = progress().getCurrentSubLevel(place);
    return format("day %d, place %d, activity %d %s", progress().getCurrentDay(), place, finished,
                  progress().isSubLevelUnlock(place, finished) ? "open" : "closed");
}

/// All that the running game holds as stored, flushed or not.
std::map<std::string, std::string> whatIsStored() {
    std::map<std::string, std::string> stored;
    for (const auto& [key, value] : settings().values()) stored[key] = value.asString();
    stored.erase("MainLevelDirty");  // Cleared without a flush, so that a walk which was cut short is walked again.
    for (const Photo& photo : PhotoDataService::getInstance()->getAllPhotos()) {
        stored[photo.name] = std::to_string(files::read(photo.path).value_or("").size());
    }
    return stored;
}

/// What a run leaves to the next just before it is killed.
struct Note {
    std::vector<std::string> killedAt;
    std::map<std::string, std::string> stored;

    static std::string path() { return dataFolder() + "note"; }

    static Note read() {
        Note note;
        if (!files::exists(path())) return note;
        const Value file = readValueList(path());
        for (const Value& change : file["killedAt"].asVector()) note.killedAt.push_back(change.asString());
        for (const auto& [key, value] : file["stored"].asMap()) note.stored[key] = value.asString();
        return note;
    }

    void write() const {
        writeValueList(path(), ValueMap{{"killedAt", ValueVector(killedAt.begin(), killedAt.end())},
                                        {"stored", ValueMap(stored.begin(), stored.end())}});
    }
};

[[noreturn]] void endRun() {
    std::fflush(nullptr);
    ::_exit(testing::Test::HasFailure());
}

class Killer {
public:
    Killer(std::string stretch, Note note) : stretch_(std::move(stretch)), note_(std::move(note)) {}

    void look() {
        if (scene_.get() == director().runningScene()) return;
        scene_ = director().runningScene();
        const std::string left = std::exchange(sceneName_, runningSceneName());
        std::string change = currentStanding() + ": " + left + " to " + sceneName_;
        change += format(" (%d)", ++timesPassed_[change]);
        if (currentStretch() == stretch_ && std::ranges::count(note_.killedAt, change) == 0) killAt(change);
    }

private:
    void killAt(const std::string& change) {
        note_.killedAt.push_back(change);
        note_.stored = whatIsStored();
        note_.write();
        if (testing::Test::HasFailure()) endRun();
        ::raise(SIGKILL);
    }

    std::string stretch_;
    Note note_;
    WeakRef<Scene> scene_;
    std::string sceneName_ = "launch";
    std::map<std::string, int> timesPassed_;
};

void playOn(const std::string& stretch) {
    const Note note = Note::read();
    std::map<std::string, std::string> found = whatIsStored();
    for (const auto& [key, value] : note.stored) EXPECT_EQ(found[key], value) << key;
    Killer killer(stretch, note);
    setFrameObserver([&] { killer.look(); });
    launchGame();
    play::enterTown();
    if (progress().getCurrentDay() == 1) play::finishDay(play::Calendar::kComes);
    play::settleOnMap(play::Calendar::kComes);
    expectFirstDayDone();
    EXPECT_EQ(balance(), 20);
}

constexpr const char* kRunVariable = "KELBRA_KILLED_RUN";

/// Gives the status of the run's process: a fresh copy of this program that plays on only in this test, on its data
/// folder, so that each run starts as a launch does, whatever ran before it in the test's own process.
int runOnce() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string program = fs::read_symlink("/proc/self/exe");
    std::string filter = format("--gtest_filter=%s.%s", test.test_suite_name(), test.name());
    std::vector<std::string> texts = {std::string(kRunVariable) + "=1", "KELBRA_TEST_DATA=" + dataFolder(),
                                      "KELBRA_NO_SCREENSHOTS=1"};
    for (char** variable = environ; *variable; ++variable) texts.emplace_back(*variable);
    std::vector<char*> environment, arguments = {program.data(), filter.data(), nullptr};
    for (std::string& text : texts) environment.push_back(text.data());
    environment.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t run = ::fork();
    if (run == 0) {
        ::execve(program.c_str(), arguments.data(), environment.data());
        ::_exit(127);
    }
    int status = -1;
    if (run > 0) ::waitpid(run, &status, 0);
    return status;
}

class KilledIn : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(KilledIn, WhatWasStoredIsKeptAndTheDayCanBeFinished) {
    forbidWarnings();
    if (std::getenv(kRunVariable)) {
        try {
            playOn(GetParam());
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        endRun();
    }
    int kills = 0, status = 0;
    while (status = runOnce(), WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ASSERT_LT(++kills, kMostRuns);
    EXPECT_EQ(status, 0) << "after the kills at " << testing::PrintToString(Note::read().killedAt);
    EXPECT_GT(kills, 0);
    std::printf("The game was killed %d times.\n", kills);
}

INSTANTIATE_TEST_SUITE_P(Every, KilledIn, testing::ValuesIn(kStretches), [](const auto& test) { return test.param; });

}  // namespace

/*
 * Plays the monkey's events in rounds, each in a forked copy of the test process, and turns a
 * copy's exit status into a test failure with the command that repeats it. letLoose() forks the
 * rounds one after another from the present state, while letLooseDuring() forks them from the
 * frame observer at frames drawn beforehand. Both go through forkRound(), which waits for the copy
 * before it returns, so no two rounds run at once. Name of the test, seed and number of the round
 * decide all its random choices through seedOf().
 */
#include "Tests/Journey/Monkey/Rounds.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "Engine/Graphics/Screenshot.h"
#include "Tests/Journey/Monkey/Monkey.h"
#include "Tests/Journey/Monkey/WayOn.h"

using namespace driver;
using namespace engine;
namespace fs = std::filesystem;

namespace monkey {
namespace {

/// A fork takes no threads along, so the software renderer must do without. It reads this once a process, as it starts,
/// which may be in an earlier test of this program.
[[maybe_unused]] const bool isRendererWithoutThreads =
    (::setenv("LP_NUM_THREADS", "0", true), ::setenv("MESA_SHADER_CACHE_DISABLE", "true", true), true);

constexpr int kUsualEvents = 200;
// A larger number of events is split into more rounds and not into longer ones.
constexpr int kMostEventsInRound = 500;
constexpr int kSecondsUntilHung = 300;

// A variable that is set must begin with a number, since std::stoi throws otherwise.
int numberFrom(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : fallback;
}

/// A set KELBRA_SEED repeats a run. Without it the monkey takes the seed that CI draws from the commit, or else 1.
int monkeySeed() {
    if (std::getenv("KELBRA_SEED")) return seed();
    return numberFrom("KELBRA_MONKEY_SEED", seed());
}

int eventsWanted() {
    return numberFrom("KELBRA_MONKEY_EVENTS", kUsualEvents);
}

// The lower bound of 1 keeps roundsFor() from dividing by zero when no events are wanted.
int eventsInRound() {
    return std::clamp(eventsWanted(), 1, kMostEventsInRound);
}

// Rounds up, and rounds are played in full: 1100 events in rounds of 200 give (1100 + 199) / 200 =
// 6 rounds, so 1200 events. Zero events give no round.
int roundsFor(int events) {
    return (events + eventsInRound() - 1) / eventsInRound();
}

std::string testName() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return format("%s.%s", test.test_suite_name(), test.name());
}

// Mixes the three through their text, so that neighbouring rounds, and different tests with the
// same seed, get unrelated numbers.
unsigned seedOf(int round) {
    const std::string text = format("%s %d %d", testName().c_str(), monkeySeed(), round);
    unsigned mixed = 0;
    std::seed_seq(text.begin(), text.end()).generate(&mixed, &mixed + 1);
    return mixed;
}

/// Also counts those of earlier rounds.
int failures() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

void playRound(int round, bool hasWayOn) {
    const unsigned roundSeed = seedOf(round);
    Random::fix(roundSeed);
    Watch watch;
    // In a round forked during a playthrough this replaces the inherited observer, which would
    // otherwise fork further rounds from within the copy. It refers to the local watch and is not
    // taken back, as beTheCopy() ends the process without another frame.
    setFrameObserver([&watch] { watch.look(); });
    Monkey monkey(roundSeed);
    for (int event = 0; event < eventsInRound(); ++event) monkey.act();
    std::printf("Round %d played events %08x.\n", round, monkey.fingerprint());
    if (hasWayOn) findWayOn(watch, roundSeed);
}

// Ends in _exit, so that the copy never returns into the test and runs neither the fixture's
// destructor nor the rest of the tests. The alarm kills a copy that hangs, which forkRound() then
// sees as a signal.
[[noreturn]] void beTheCopy(int round, const std::string& folder, bool hasWayOn) {
    ::alarm(kSecondsUntilHung);
    files::setWritablePath(folder);
    const int earlierFailures = failures();
    try {
        playRound(round, hasWayOn);
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }
    // _exit does not flush the standard streams, so what the round printed would be lost.
    std::fflush(nullptr);
    ::_exit(failures() > earlierFailures);
}

}  // namespace

MonkeyTest::MonkeyTest() {
    // Set anew, so that a run repeated with KELBRA_SEED plays as the one that took the seed from CI.
    Random::fix(monkeySeed());
    std::printf("The monkey's seed is %d; KELBRA_SEED=%d repeats the run.\n", monkeySeed(), monkeySeed());
    ::setenv("KELBRA_NO_SCREENSHOTS", "1", true);
}

MonkeyTest::~MonkeyTest() {
    std::printf("The monkey played %d events.\n", eventsPlayed_);
}

void MonkeyTest::letLoose() {
    for (int round = 0; round < roundsFor(eventsWanted()); ++round) forkRound(round);
}

// Rounds are tied to frames before the playthrough starts. It is a multimap because two rounds may
// draw the same frame.
void MonkeyTest::letLooseDuring(const std::function<void()>& playthrough, int seconds) {
    std::multimap<int, int> roundsByFrame;
    for (int round = 0; round < roundsFor(eventsWanted() * seconds / 60); ++round) {
        roundsByFrame.emplace(Dice(seedOf(round)).below(seconds * kFramesPerSecond), round);
    }
    const auto playRoundsUpTo = [&](int frame) {
        while (!roundsByFrame.empty() && roundsByFrame.begin()->first <= frame)
            forkRound(roundsByFrame.extract(roundsByFrame.begin()).mapped());
    };
    int frame = 0;
    setFrameObserver([&] { playRoundsUpTo(frame++); });
    playthrough();
    // The observer refers to locals of this method, so it must be gone before they are.
    setFrameObserver(nullptr);
    std::printf("The playthrough took %d s.\n", frame / kFramesPerSecond);
    // If the playthrough was shorter than the given seconds, the rounds drawn for later frames
    // start from its end.
    playRoundsUpTo(std::numeric_limits<int>::max());
}

void MonkeyTest::forkRound(int round) {
    // Without the variable the fallback is the round itself, so none is skipped.
    if (numberFrom("KELBRA_MONKEY_ROUND", round) != round) return;
    if (eventsPlayed_ == 0) takeScreenshot(0.1f);  // Spares every copy the start of the renderer.
    closeStores();
    const std::string folder = fs::path(dataFolder()).parent_path().string() + "-round/";
    fs::copy(dataFolder(), folder, fs::copy_options::recursive);
    // Text still in the buffers would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t copy = ::fork();
    if (copy == 0) beTheCopy(round, folder, hasWayOn_);
    // Stays -1 when the fork fails, which is reported below like a failed round.
    int status = -1;
    if (copy > 0) ::waitpid(copy, &status, 0);
    // The next round uses the same folder name, and fs::copy fails on files that already exist.
    fs::remove_all(folder);
    if (status == 0) {
        eventsPlayed_ += eventsInRound();
        return;
    }
    // The number of events belongs to the command because it sets the length of a round and how
    // many there are.
    ADD_FAILURE() << format(
        "%s; repeat it with\n  KELBRA_SEED=%d KELBRA_MONKEY_EVENTS=%d KELBRA_MONKEY_ROUND=%d "
        "journey_tests --gtest_filter=%s",
        WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "A round failed", monkeySeed(), eventsWanted(), round,
        testName().c_str());
}

}  // namespace monkey

// The playthroughs that the table of speed is gathered from. They run inside build/kelbra, as an agent of its machine.
// They are written as tests because the driver reports through them; none fails on a time.
#include <gtest/gtest.h>
#include <malloc.h>

#include "Tests/Benchmarks/FrameMeter.h"
#include "Tests/Driver/EngineTest.h"
#include "Tests/Driver/Stopwatch.h"
#include "Tests/Journey/DayPlay.h"
#include "Tests/MiniGames/ArcadePlay.h"
#include "Tests/Story/StoryPlay.h"
#include "Tests/Town/TownPlay.h"

using namespace engine;
using namespace driver;

extern const char* const kTestLabel = "bench";

namespace {

constexpr int kDays = 10;
constexpr float kSecondsOnTitle = 3;

long kilobytesOf(const std::string& figure) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != figure + ':') continue;
    long kilobytes = 0;
    status >> kilobytes;
    return kilobytes;
}

class Measured : public testing::Test {
protected:
    void SetUp() override {
        Random::fix(seed());
        wait(kSecondsOnTitle);
    }

    static void finishDay(play::Calendar calendar) {
        const int day = progress().getCurrentDay();
        play::finishDay(calendar);
        // What the heap holds free, and would hand out again, is given back first: the figure is what the game keeps,
        // whatever the chance of where its last frees fell.
        malloc_trim(0);
        std::printf("after day %d: %ld kB, peak %ld kB\n", day, kilobytesOf("VmRSS"), kilobytesOf("VmHWM"));
    }

    FrameMeter meter_;
};

TEST_F(Measured, Days) {
    play::enterTown();
    finishDay(play::Calendar::kComes);
    // The first day has no waking up.
    play::Calendar calendar = play::finishDuePlace(play::Calendar::kComes);
    meter_.skim();
    for (int day = 2; day <= kDays; ++day, calendar = play::Calendar::kComes) finishDay(calendar);
}

TEST_F(Measured, Story) {
    play::playStory(kb::Role::Girl);
}

TEST_F(Measured, Arcade) {
    std::set<int> played;
    for (const MiniGameLevelData& row : miniGames().getMiniLevelInfo()) {
        if (!played.insert(row.gameId).second) continue;
        gameStopwatch().time([&] { miniGames().playMiniGameWithTargetMode(nullptr, row.level); });
        play::winTargetGame();
    }
}

}  // namespace

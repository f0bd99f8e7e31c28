/*
 * Checks timers, background tasks and restarts after a sleep. The timer tests feed seconds to a
 * Schedule of their own, so the firings follow from the numbers alone. The other tests work on the
 * shared instances inside the harness's run, where settle lets pending work finish before results
 * are compared.
 */
#include <thread>

#include "Sdk/Network/AsyncTask.h"
#include "Sdk/Network/Schedule.h"
#include "Sdk/Network/TimeManager.h"
#include "Tests/Sdk/Harness/SdkTest.h"

namespace sdktest {
namespace {

TEST(Timers, FireOnceForEachIntervalAndKeepTheRest) {
    Schedule schedule;
    int firings = 0;
    schedule.schedule([&] { ++firings; }, 2, "timer");
    // The first update arms the timer and its 100 seconds do not count. Then 0.5 + 5 = 5.5 gives
    // two firings and keeps 1.5, and the two quarters bring that to 2 for the third.
    for (const auto& [dt, total] : {std::pair{100.f, 0}, {0.5f, 0}, {5.f, 2}, {0.25f, 2}, {0.25f, 3}}) {
        schedule.update(dt);
        EXPECT_EQ(firings, total) << "after " << dt;
    }
}

TEST(Timers, KeepTheirTimeWhenScheduledAgainAndMayChangeThemselves) {
    Schedule schedule;
    std::string heard;
    const auto say = [&](std::string word) { return [&, word] { heard += word; }; };
    schedule.schedule(say("old "), 10, "a");
    schedule.schedule(say("each "), 0, "b");
    schedule.update(0);
    schedule.update(3);
    // Timer "a" has gathered 3 seconds under its old interval of 10 and keeps them, so with an
    // interval of 3 it is due at the next update, even one of 0 seconds.
    schedule.schedule(
        [&, word = std::string(40, '-')] {
            schedule.schedule(say("new "), 1, "a");
            schedule.unschedule("b");
            schedule.scheduleOnce(say("once "), 1, "c");
            // The string belongs to the closure that was replaced under "a" a moment ago. A
            // running callback must therefore be kept alive until it returns.
            heard += word.substr(39);
        },
        3, "a");
    schedule.update(0);
    // Two seconds at an interval of 1 fire "a" twice and "c", scheduled once, a single time; "b"
    // is gone.
    schedule.update(2);
    EXPECT_EQ(heard, "each -new new once ");
}

TEST(Timers, OneOfNoIntervalFiresInEveryUpdateEvenWithNoTimeAndOneMadeByATimerIsArmedInTheSameWalk) {
    Schedule schedule;
    std::vector<float> firings;
    schedule.schedule(
        [&] {
            firings.push_back(0);
            // Scheduling "made" anew in every update does not reset it, or it would never reach
            // its full second.
            schedule.schedule([&] { firings.push_back(1); }, 1, "made");
        },
        0, "each");
    for (const float dt : {0.f, 0.f, 0.f, 1.f}) schedule.update(dt);
    EXPECT_THAT(firings, ElementsAre(0, 0, 0, 1)) << "armed in the walk that made it, it fires at the next full second";
}

using Background = SdkTest;

TEST_F(Background, CompletionsArriveInOrderOnTheMainThread) {
    run([] {
        const auto mainThread = std::this_thread::get_id();
        std::vector<int> finished;
        for (int task = 0; task < 50; ++task) {
            addAsyncTask([=] { return std::this_thread::get_id() != mainThread; },
                         [&, task](bool ranElsewhere) {
                             EXPECT_TRUE(ranElsewhere && std::this_thread::get_id() == mainThread);
                             finished.push_back(task);
                         });
        }
        // The completions hold references to the locals above, so all of them must have run before
        // this function returns.
        settle();
        EXPECT_THAT(finished, SizeIs(50));
        EXPECT_TRUE(std::ranges::is_sorted(finished));
    });
}

TEST_F(Background, OnlyASleepLongerThanTheThresholdRestartsOnTheThreadThatTellsOfTheReturnAndNoneReachesTheTimers) {
    run([] {
        std::vector<std::thread::id> restarts;
        TimeManager::getInstance()->start();
        TimeManager::getInstance()->setRestartCallback("Test", 90, [&] {
            restarts.push_back(std::this_thread::get_id());
            TimeManager::getInstance()->setRestartTimeInterval("Test", 90);  // A registration during the pass.
        });
        // An interval of 1 second would expose any slept time that leaked into the timers'
        // updates.
        Schedule::getInstance()->schedule([] { ADD_FAILURE() << "the sleep reached a timer"; }, 1, "timer");
        host::resume();
        // Exactly 90 seconds is not longer than the threshold, so nothing restarts; the 91 below
        // are.
        sleepFor(90);
        EXPECT_THAT(restarts, IsEmpty());

        settle();
        host::pause();
        Clock::set(Clock::now() + 91);
        std::thread javaSide([] { host::resume(); });
        // The id has to be read before the join, after which the thread object no longer has one.
        const std::thread::id returned = javaSide.get_id();
        javaSide.join();
        EXPECT_THAT(restarts, ElementsAre(returned)) << "at once, without a tick of the main loop";
        settle();
        EXPECT_THAT(restarts, SizeIs(1));
    });
}

}  // namespace
}  // namespace sdktest

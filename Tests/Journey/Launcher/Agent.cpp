// Plays inside the program as it is shipped. The virtual machine of build/kelbra loads this library as an agent, whose
// option names one of the tests below. At the end of the launcher's first frame the driver takes over the stepping and
// the pointer; when the test is over, the launcher's own loop ends the game.
#include <gtest/gtest.h>

#include "Tests/Driver/EngineTest.h"
#include "Tests/Journey/DayPlay.h"
#include "Tests/Journey/Onlooker.h"
#include "Tests/Journey/Outcome.h"
#include "Tests/Story/StoryPlay.h"
#include "Tests/Town/TownPlay.h"
#include "Town/Title/StartScene.h"

using namespace driver;
using namespace engine;

extern const char* const kTestLabel = "journey";

namespace {

class Player : public testing::Test {
protected:
    Player() {
        Random::fix(seed());
        onlooker_.lookOutFor("video card", [] { return isOnScreen("videoSkip"); });
    }

    Onlooker onlooker_;
};

TEST_F(Player, FirstDay) {
    play::enterTown();
    play::finishDay(play::Calendar::kComes);
    play::settleOnMap(play::Calendar::kComes);
    expectFirstDayDone();
    EXPECT_GE(onlooker_.timesSeen("video card"), 4) << "at each gate";
    EXPECT_GT(balance(), 20) << "the chests pay";
}

TEST_F(Player, FirstPlace) {
    play::enterTown();
    play::finishDuePlace(play::Calendar::kComes);
    EXPECT_EQ(progress().getCurrentMainLevel(), GameDataService::kShop);
}

TEST_F(Player, RestOfFirstDay) {
    ASSERT_EQ(progress().getCurrentMainLevel(), GameDataService::kShop) << "as an earlier run has left it";
    play::enterTown();
    play::finishDay(play::Calendar::kComes);
    expectFirstDayDone();
}

TEST_F(Player, Story) {
    play::playStory(kb::Role::Woman);
    waitFor<StartScene>();
    expectStoryDone();
}

}  // namespace

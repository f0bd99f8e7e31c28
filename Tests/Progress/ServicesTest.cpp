/*
 * Checks the rules by which the game keeps its progress: days, levels, diamonds, experience, time
 * of day and handbook entries. The tests call the services directly and read back their getters or
 * the raw settings. Where survival matters, inSeparateRuns plays one step per run, and the later
 * run sees only what the earlier one stored.
 */
#include "Progress/GameDataService.h"
#include "Progress/GameDayService.h"
#include "Progress/GameDiamondService.h"
#include "Progress/HandBookService.h"
#include "Tests/Driver/EngineTest.h"

using namespace engine;
using namespace driver;
using enum GameDataService::SCENE;

namespace {

using Progress = EngineTest;

GameDiamondService& diamonds() {
    return *GameDiamondService::getInstance();
}

TEST_F(Progress, StartsFreshAndSurvivesARestart) {
    inSeparateRuns({[] {
                        EXPECT_EQ(progress().getCurrentDay(), 1);
                        EXPECT_EQ(diamonds().getDiamondCount(), 20);
                        EXPECT_TRUE(progress().isMainLevelDirty());
                        progress().setDayPass();
                        progress().setSubLevelUp(kPark, 0);
                        progress().setNurseSuit({.cloth = "coat", .hat = "cap"});
                        // Paying 15 of 20 leaves 5. The request for 6 is refused whole and takes
                        // nothing, so the next run still finds 5.
                        EXPECT_TRUE(diamonds().costDiamond(15));
                        EXPECT_FALSE(diamonds().costDiamond(6));
                        // As a kill would: nothing is flushed on the way out.
                        std::_Exit(HasFailure());
                    },
                    [] {
                        EXPECT_EQ(progress().getCurrentDay(), 2);
                        EXPECT_EQ(settings().getInt("3SubLevel"), 1);
                        EXPECT_EQ(progress().getNurseSuit().hat, "cap");
                        EXPECT_EQ(diamonds().getDiamondCount(), 5);
                    }});
}

TEST_F(Progress, APlaceReachedJustBeforeAKillIsStillShownAsNew) {
    inSeparateRuns({[] {
                        progress().setMainLevelDirty(false);  // The map has shown the last change.
                        // Stores the cleared mark first, so the next run can find it set only if
                        // setMainLevel stored it without another flush.
                        settings().flush();
                        progress().setMainLevel(1);
                        std::_Exit(HasFailure());
                    },
                    [] {
                        EXPECT_EQ(progress().getCurrentMainLevel(), 1);
                        EXPECT_TRUE(progress().isMainLevelDirty());
                    }});
}

TEST_F(Progress, ReplayingAnEarlierStepRaisesNothing) {
    progress().setMainLevel(3);
    // The shop's step lies behind level 3 and changes nothing, while the park's is the current one
    // and raises the level to 4.
    progress().setMainLevelUp(kShop);
    EXPECT_EQ(progress().getCurrentMainLevel(), 3);
    progress().setMainLevelUp(kPark);
    EXPECT_EQ(progress().getCurrentMainLevel(), 4);

    progress().setSubLevel(kHospital, 2);
    progress().setSubLevelUnlock(kHospital, true);
    // Step 0 is already behind sub-level 2, so neither the level nor its unlocking changes.
    // Finishing step 2 moves on to 3, which starts out locked.
    progress().setSubLevelUp(kHospital, 0);
    EXPECT_TRUE(progress().isSubLevelUnlock(kHospital, 2));
    progress().setSubLevelUp(kHospital, 2);
    EXPECT_EQ(progress().getCurrentSubLevel(kHospital), 3);
    EXPECT_FALSE(progress().isSubLevelUnlock(kHospital, 3));
    EXPECT_TRUE(progress().hasNewMiniGame(kHospital) && progress().isSubLevelDirty(kHospital));
    EXPECT_EQ(settings().getInt("UserLevel"), 2);

    progress().resetAllSubLevel();
    EXPECT_FALSE(progress().isSubLevelDirty(kHospital));
    EXPECT_FALSE(progress().isSubLevelUnlock(kHospital, 1));
}

TEST_F(Progress, TheDayNumbersTargetGamesMissionsAndWeeks) {
    progress().setCurrentDay(2);
    progress().setEnterPlace(kHospital);
    EXPECT_EQ(progress().getMiniGameLevel(kPark, 1), 15);
    EXPECT_EQ(progress().getCurrentMainGameID(), "Day02_1WPL_S1_M");
    progress().setCurrentDay(120);
    // The day in the name stops at 99, so day 120 still gets a name of two digits. The ending
    // tells the main game from the sub-game.
    EXPECT_EQ(progress().getCurrentSubGameID(), "Day99_1WPL_S1_S");
    // Weeks turn on day 7, which already belongs to week 2: 7 / 7 + 1 = 2. Day 8 is then weekday 8
    // - 7 = 1.
    EXPECT_EQ(progress().convertDayToWeek(7), 2);
    EXPECT_EQ(progress().convertDayToWeekday(8), 1);
    EXPECT_EQ(progress().getDayType(6), 1);
    EXPECT_EQ(progress().getDayType(8), 0);
}

TEST_F(Progress, AMissingCalendarTableGivesAnOrdinaryWeek) {
    expectError("config.csv");
    // Comes before the tables are built, so that config.csv cannot be found. Day 10 then falls
    // back on plain weeks of seven: 10 - 7 = 3.
    files::clearSearchPaths();
    EXPECT_EQ(TownTables().convertDayToWeekday(10), 3);
}

TEST_F(Progress, ExperienceCarriesOverLevelsAndStopsAtTheHighest) {
    // One large gain brings a new game to level 3 with 11 left over, which is kept towards the
    // next level.
    progress().addExp(310);
    EXPECT_EQ(progress().getCurrentLevel(), 3);
    EXPECT_EQ(progress().getCurrentExp(), 11);
    progress().addExp(1200);
    // Level 5 is the highest, so these 50 are dropped and the 11 stay.
    progress().addExp(50);
    EXPECT_EQ(progress().getCurrentLevel(), 5);
    EXPECT_EQ(progress().getCurrentExp(), 11);
}

TEST_F(Progress, TheClockSkipsNoonAndStopsAtNight) {
    GameDayService clock;
    EXPECT_TRUE(clock.passTime(5));
    EXPECT_EQ(clock.getCurrentTimeType(), GameDayService::kAfternoon);
    EXPECT_EQ(GameDayService().getCurrentTime(), 1);
    EXPECT_TRUE(clock.passTime(6));
    // Gains of 5 and 6 still fit into the day, but 15 more do not, and checkTime agrees from then
    // on.
    EXPECT_FALSE(clock.passTime(15));
    EXPECT_FALSE(clock.checkTime());
}

TEST_F(Progress, AHandbookEntryCountsAsNewOnce) {
    HandBookService& handbook = *HandBookService::getInstance();
    // Spa is unlocked twice but counts once, so three calls give two new entries.
    for (const char* title : {"Spa", "Spa", "Wake Up"}) handbook.unlock(title);
    // Reads the stored key itself, so a change to how unlocked entries are saved shows up here.
    EXPECT_TRUE(settings().getBool("14HandBookNodeUnlock"));
    EXPECT_EQ(handbook.dirtyHandBookNodeCount(), 2);
    handbook.cleanAllHandBookNode();
    EXPECT_EQ(handbook.dirtyHandBookNodeCount(), 0);
    // Titles are matched by exact case. An unknown title gives an entry called "null" instead of
    // failing, so callers have to check for it.
    EXPECT_EQ(handbook.getDataByTitle("spa").title, "null");
}

}  // namespace

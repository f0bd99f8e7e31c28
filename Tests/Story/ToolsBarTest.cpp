/*
 * Launches the game and expects getFunciontDataTable to return something other than null.
 */
#include "Tests/AppShell/GameTest.h"
#include "Tests/Story/LevelPlay.h"

using namespace driver;

TEST_F(GameTest, TheStoryTablesLoad) {
    launchGame();
    EXPECT_NE(kb::DataManager::getInstance()->getFunciontDataTable(), nullptr);
}

/*
 * Checks the mission list against a prepared record of finished checkpoints. Rows are found by tag
 * and their labels read inside the row; taps then show that a locked row opens nothing, while a
 * finished one opens the task intro.
 */
#include "Game/UICommon/MissionLayer/MissionLayer.h"
#include "Game/UICommon/TaskIntroLayer/TaskIntroLayer.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Story/StoryPlay.h"

using namespace driver;
using namespace engine;

namespace {

Node& mission(int id) {
    return *node("ListViewMissions").childByTag(id);
}

const std::string& textOf(int id, const char* label) {
    return kb::find<Label>(&mission(id), label)->text();
}

}  // namespace

TEST_F(GameTest, OnlyPlayedMissionsOpen) {
    // Each entry is the role times 1000 plus the scene id: 1004 is role 1 in scene 4, the row that
    // reads Dad and Face Spa.
    settings().setString("FinishedCheckpoint", ",2004,1004,1005");
    launchGame();
    tap("ButtonMission");
    screenshot("missions");
    EXPECT_EQ(node("ListViewMissions").childCount(), 16);
    EXPECT_EQ(textOf(2, "BMTextState"), "Locked");
    EXPECT_EQ(textOf(2, "BMTextRole"), "");
    EXPECT_EQ(textOf(3, "BMTextState"), "Done");
    EXPECT_EQ(textOf(3, "BMTextRole"), "Dad");

    tap(mission(2));
    EXPECT_FALSE(find<kb::TaskIntroLayer>());
    tap(mission(3));
    EXPECT_EQ(node<Label>("SpriteTopPanel/Text").text(), "Dad - Face Spa");
    tap("Button_Back");
    EXPECT_FALSE(find<kb::TaskIntroLayer>());
    tap("ButtonClose");
    EXPECT_FALSE(find<kb::MissionLayer>());
}

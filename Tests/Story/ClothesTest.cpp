/*
 * Plays the two levels in which a figure undresses and dresses again, and checks the bar that
 * offers the tools. The tests launch the game, open a level in a role and then act through
 * touches, or in the last one on the bar itself. The shared play steps cover the longer stretches,
 * and hanging up comes before anything is taken from the bar. Results are read from the nodes on
 * screen, from the drama that follows and from the calls that reach the Java side.
 */
#include "Game/Scenes/ChangeClothesScene/ClothesLevel.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Story/ClothesPlay.h"
#include "Tests/Story/LevelPlay.h"
#include "Tests/Story/StoryPlay.h"

using namespace driver;
using namespace engine;
using namespace play;
using kb::eSceneID;
using kb::Role;

TEST_F(GameTest, EveryRoleChangesIntoTheRobeAndBack) {
    launchGame();
    for (const Role role : {Role::Man, Role::Woman, Role::Boy, Role::Girl}) {
        // Each level leads on to its own drama, 9 or 64, whichever of the four roles plays it. All
        // eight rounds run in one launch.
        for (const auto& [level, drama] :
             {std::pair{eSceneID::ChangeClothes, 9}, {eSceneID::GoHomeChangeClothes, 64}}) {
            openLevel(level, role);
            playClothesLevel();
            EXPECT_EQ(currentDrama(), drama);
        }
    }
    EXPECT_EQ(settings().getString("FinishedCheckpoint"), "");
}

TEST_F(GameTest, AShirtThatIsDroppedGetsItsSleevesBack) {
    launchGame();
    openLevel(eSceneID::ChangeClothes, Role::Man);
    auto& shirt = node<Sprite>("spriteRoleMan/spriteClothes");
    press(shirt);
    moveTo(finger() + Vec2(30, 20));
    screenshot("undress-man-held");
    EXPECT_EQ(shirt.file(), "Images/body/body_fs_bb8_h1.png");
    EXPECT_FALSE(node("spriteRoleMan/spriteSleeve").isVisible());
    release();
    waitUntilStill(shirt);
    EXPECT_EQ(shirt.file(), "Images/body/body_fs_bb8.png");
    EXPECT_TRUE(node("spriteRoleMan/spriteSleeve").isVisible());
    EXPECT_EQ(find("tool503"), nullptr);
}

TEST_F(GameTest, UndressingEndsBehindATransitionBanner) {
    setRemoteSettings(R"("time_HBannerShow_ChangeClothesToDramaScreen": 7)");
    launchGame();
    openLevel(eSceneID::ChangeClothes, Role::Girl);
    hangUpClothes();
    dressFromBar();
    EXPECT_FALSE(node<Button>("Button_next_top").isTouchEnabled());
    EXPECT_FALSE(node("Button_next").isVisible());
    tap("Button_next_top");
    // Earlier calls are dropped here, so that index 0 below is the first banner after the tap.
    java().forgetCalls();
    EXPECT_NEAR(waitUntil([] { return director().isChangingScene(); }), 0.6f, 0.05f);
    waitUntilLevelIsLeft();
    EXPECT_EQ(currentDrama(), 9);
    EXPECT_EQ(std::get<float>(java().calls("showBanner").at(0).arguments.at(0)), 7) << "the time of that placement";
}

TEST_F(GameTest, TheBarSpreadsItsToolsAndEnablesOneAtATime) {
    launchGame();
    openLevel(eSceneID::GoHomeChangeClothes, Role::Girl);
    hangUpClothes();
    waitForTool(517);
    EXPECT_NEAR(node("tool517").position().x, 80 - 50.f / 3, 0.1f);
    EXPECT_NEAR(node("tool518").position().x, 160, 0.1f);
    EXPECT_EQ(node("tool518").color(), kBlack);
    EXPECT_FALSE(isToolReady(518));
    EXPECT_FALSE(isOnScreen("ArrowPanel/chestRect"));
    press("tool517");
    EXPECT_TRUE(isOnScreen("ArrowPanel/chestRect"));
    screenshot("bar-arrow");
    release();
    EXPECT_FALSE(isOnScreen("ArrowPanel/chestRect"));
}

TEST_F(GameTest, TheBarShowsMoreThanFiveToolsInTurnsAndSkipsUnknownOnes) {
    launchGame();
    openLevel(eSceneID::ChangeClothes, Role::Girl);
    auto& bar = *find<kb::ToolsBarLayer>();
    expectError("no row 9999");
    EXPECT_EQ(bar.addFunction(9999, nullptr), nullptr);
    // Added from 507 down to 501, yet 505 comes in the first turn and 506 and 507 in the second:
    // the bar goes by id, not by the order of adding.
    for (int id = 507; id >= 501; --id) bar.addFunction(id, nullptr);
    int entries = 0;
    int removals = 0;
    bar.showFunctions([&] { ++entries; });
    waitUntilStill("tool505");
    EXPECT_TRUE(isOnScreen("tool505"));
    EXPECT_FALSE(isOnScreen("tool506"));
    bar.removeFunctions([&] { ++removals; });
    waitUntil([] { return !find("tool505"); }, "the first turn's tools to go");
    waitUntilStill("tool507");
    EXPECT_EQ(find("tool505"), nullptr);
    // Two tools stand at about 86.7 and 233.3, evenly about x 160.
    EXPECT_NEAR(node("tool506").position().x, 320.f / 3 - 20, 0.1f);
    EXPECT_NEAR(node("tool507").position().x, 640.f / 3 + 20, 0.1f);
    // One entry call serves both turns, and no removal call has come while the second turn is on
    // the bar.
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(removals, 0);
}

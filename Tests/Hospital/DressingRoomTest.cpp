/*
 * Plays the nurse's dressing room through the screen and checks what it leaves in the settings and
 * the stored outfit. Each test launches the scene itself; two dress her through the shared play
 * helpers, and one goes step by step after the guide finger. What opens after the next button
 * depends on whether the player came from the handbook.
 */
#include "Common/Scenes/HandBookScene.h"
#include "Hospital/Dressing/NurseDressupScene.h"
#include "Progress/GameDataService.h"
#include "RestPlace/Girl/GirlCharactor.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Driver/Guide.h"
#include "Tests/Hospital/ClinicPlay.h"
#include "Town/WorkPlace/WorkPlaceMapScene.h"

using namespace driver;
using namespace engine;
using testing::HasSubstr;

namespace {

using DressingRoomTest = GameTest;

std::string uniform(const std::string& type) {
    return DressUpDataService::getInstance()->getUserDressUpItems("WorkPlace").at(type).icon;
}

TEST_F(DressingRoomTest, CombDressAndCapOpenTheFirstPatientsRoom) {
    launchGameAt(NurseDressupScene::scene);
    play::dressNurse(3, 4);
    waitFor<WorkPlaceMapScene>();
    EXPECT_EQ(settings().getInt("1SubLevel"), 1);
    EXPECT_TRUE(settings().getBool("1SubLevelUnlock"));
    EXPECT_TRUE(settings().getBool("2HandBookNodeUnlock"));
    EXPECT_THAT(uniform("DressUpTypeShirt"), HasSubstr("nurse3"));
    EXPECT_THAT(uniform("DressUpTypeHat"), HasSubstr("cap4"));
}

TEST_F(DressingRoomTest, NextReportsThenSoundsThenRaisesTheHospital) {
    launchGameAt(NurseDressupScene::scene);
    const auto order = play::hearNextsOrder();
    play::putOnUniform(2, 3);
    waitFor("Button_next");
    // Counted with the button already up, so that the one touch sound still to come is the
    // button's own: the report must find the count unchanged, the level-up one higher.
    const int touches = audio::timesPlayed("sound/touch.mp3");
    play::leaveByNext();
    EXPECT_EQ(order->touchSoundsAtReport, touches);
    EXPECT_EQ(order->hospitalLevelAtReport, 0);
    EXPECT_EQ(order->touchSoundsAtLevelUp, touches + 1);
    EXPECT_EQ(settings().getInt("1SubLevel"), 1);
}

TEST_F(DressingRoomTest, TheFingerLeadsThroughItAndThereIsNoSecondChoice) {
    progress().setEnterFromHandBook(true);
    launchGameAt(NurseDressupScene::scene);
    waitForGuide();
    screenshot("dressing-comb");
    followGuide();
    wait(0.6f);  // The comb works.
    screenshot("dressing-combing");

    waitForGuide();
    screenshot("dressing-dresses");
    // Dropped away from her, the dress is not worn, and the finger that the drag put away comes
    // back after about 2.5 s.
    drag("dress2", {20, 300});
    EXPECT_NEAR(waitUntil([] { return shownGuide().has_value(); }), 2.5f, 0.1f);
    const Gesture dressing = followGuide();
    // Pressed by its place and not by its name, since the dress need not be there to take the
    // touch any more. The shirt must stay nurse1, the finger's choice.
    drag(anyNodeAt(centerOf(node("dress2"))), dressing.to);  // Gone with the first choice.
    waitForGuide();
    EXPECT_THAT(uniform("DressUpTypeShirt"), HasSubstr("nurse1"));
    screenshot("dressing-caps");
    followGuide();
    waitUntilSettled("Button_next");
    screenshot("dressing-done");

    play::leaveByNext();
    waitFor<HandBookScene>();
    EXPECT_EQ(settings().getInt("1SubLevel"), 1);
    // The handbook way still raises the level to 1, but opens no new entry.
    EXPECT_FALSE(settings().getBool("2HandBookNodeUnlock"));
}

}  // namespace

/*
 * Plays the morning routine and checks that its tools come in order, that misses and unfinished
 * mini scenes can be tried again, and that its end reaches progress, handbook and map. The torch
 * leads to the key puzzle and the empty cup to the juice maker; the routine takes up the result
 * when it is shown again. Other tests leave early, by the arcade or the exit dialog, and check
 * that the morning is still there to be played.
 */
#include "GamePlay/Mixing/JuiceMakerGameScene.h"
#include "GamePlay/Puzzles/KeyPuzzleGameScene.h"
#include "MiniGames/MiniGameMainPage.h"
#include "Progress/HandBookService.h"
#include "Tests/GamePlay/MiniScenesPlay.h"
#include "Tests/Home/HomePlay.h"
#include "Tests/Town/TownTest.h"
#include "Town/Map/MapPlayerNode.h"
#include "Town/Map/MapScene.h"
#include "Town/WakeUp/WakeUpScene.h"

using namespace driver;
using namespace engine;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

class WakeUpTest : public TownTest {
protected:
    // Each test starts on the morning of day 2, with the home as the place that is due.
    WakeUpTest() {
        progress().setCurrentDay(2);
        storeDuePlace(kMorningHome);
    }

    // The tool must be the one the finger shows, and following the guide uses it. The seconds then
    // let its animation reach the moment worth a picture.
    static void followGuideOn(const std::string& tool, float secondsToPicture) {
        EXPECT_TRUE(fingerIsOn(tool)) << tool;
        followGuide();
        wait(secondsToPicture);
        screenshot("wake-up-" + tool);
    }

    // The cup is one sprite whose picture changes: the file ending in 1 is the empty cup, the one
    // ending in 2 the full one.
    static std::string cupPicture() { return node<Sprite>("cup").file(); }
};

TEST_F(WakeUpTest, TheFiveToolsComeInOrderAndAnUnfinishedMiniSceneCanBeTriedAgain) {
    launchGameAt(WakeUpScene::scene);
    waitForGuide();
    screenshot("wake-up");
    followGuideOn("brush", 1);

    followGuideOn("torch", 0.45f);
    waitFor<KeyPuzzleGameScene>();
    play::leaveMiniScene();
    // Leaving the puzzle unsolved changes nothing: the torch is offered again and the key is still
    // there. Once the puzzle is solved, the key is gone.
    EXPECT_TRUE(fingerIsOn("torch"));
    EXPECT_TRUE(isOnScreen("key"));
    followGuide();
    play::playKeyPuzzle();
    EXPECT_FALSE(isOnScreen("key"));
    screenshot("wake-up-key");

    followGuideOn("comb", 1.1f);
    followGuideOn("cloth", 0.4f);

    followGuide();
    waitFor<JuiceMakerGameScene>();
    play::leaveMiniScene();
    EXPECT_THAT(cupPicture(), EndsWith("tools_gz_1.png"));
    // No finger comes back for the empty cup, in the time that it would take, and the cup still opens the juice maker.
    wait(3);
    EXPECT_FALSE(shownGuide());
    tap("cup");
    play::playJuiceMaker();
    EXPECT_THAT(cupPicture(), EndsWith("tools_gz_2.png"));
    waitForGuide();
    screenshot("wake-up-full-cup");
    // Having the juice is not yet the end. The morning stays due until the full cup is used, and
    // then the hospital follows.
    EXPECT_EQ(progress().getCurrentMainLevel(), kMorningHome);

    const auto bannerCalls = [] { return java().calls("showBanner").size(); };
    // Counted just before the last tool, so that the comparison below covers the routine's end
    // alone.
    const size_t bannerCallsBefore = bannerCalls();
    followGuideOn("cup", 1);
    waitFor("Button_next");
    // The routine's end hides the banner through the plain call, which reports nothing.
    ASSERT_FALSE(java().calls("showAD").empty());
    const jni::Call hidden = java().calls("showAD").back();
    EXPECT_EQ(hidden.arguments, (std::vector<jni::Value>{false, true, 0}));
    EXPECT_EQ(bannerCalls(), bannerCallsBefore);
    waitUntilStill("Button_next");
    screenshot("wake-up-done");
    // The cup has been drunk, so its picture is the empty one again.
    EXPECT_THAT(cupPicture(), EndsWith("tools_gz_1.png"));
    EXPECT_EQ(audio::timesPlayed("sound/brushTeeth.mp3"), 1);
    EXPECT_EQ(progress().getCurrentMainLevel(), kHospital);
    EXPECT_TRUE(isInHandBook("Wake Up"));

    const int touches = audio::timesPlayed("sound/touch.mp3");
    tap("Button_post");
    waitUntil([] { return !sharedFiles().empty(); }, "the share sheet");
    EXPECT_EQ(audio::timesPlayed("sound/touch.mp3"), touches) << "the routine's share is silent";
    ASSERT_THAT(sharedFiles(), testing::ElementsAre(dataFolder() + "temp.jpg"));
    Image::load(sharedFiles().front())->save(screenshotFolder() + "wake-up-shared.png");

    tap("Button_restart");
    EXPECT_TRUE(fingerIsOn("brush"));
    // Both flags are static and would survive the restart, so the routine has to clear them to
    // have its mini scenes played again.
    EXPECT_FALSE(WakeUpScene::m_bKeyComplete || WakeUpScene::m_bJuiceComplete);
}

TEST_F(WakeUpTest, AfterTheRoutineTheFigureWalksPastEveryPlaceToTheHospital) {
    launchIntoTown();
    play::goToDuePlace(play::Calendar::kComes);
    std::vector<bool> leavingAtReport;
    // Noted at the moment of the report. One entry in the list shows that the morning was reported
    // once, and its value that the scene was already changing.
    java().handle("onMissionCompleted", [&](const jni::Call&) -> jni::Value {
        leavingAtReport.push_back(director().isChangingScene());
        return {};
    });
    play::wakeUp();
    EXPECT_THAT(leavingAtReport, ElementsAre(true)) << "the morning is reported done once the map is on its way";

    std::vector<std::string> passed;
    setFrameObserver([&] {
        const MapPlayerNode* figure = find<MapPlayerNode>();
        // There is no figure until the map is in place, and the observer runs from before that.
        if (!figure) return;
        const std::string places[] = {"home", "hospital", "shop", "park", "studio"};
        // The places are children of the map with the tags 0 to 4, in the order of the names
        // above.
        for (int tag = 0; tag < 5; ++tag) {
            const bool isThere = figure->parent()->childByTag(tag)->position().distanceTo(figure->position()) < 8;
            // The figure is near a place for several frames; a place is noted again only after
            // another one has come between.
            if (isThere && (passed.empty() || passed.back() != places[tag])) passed.push_back(places[tag]);
        }
    });
    play::settleOnMap(play::Calendar::kNone);
    // The observer refers to local variables, so it goes as soon as the walk is over.
    setFrameObserver({});
    // The figure passes the tags 0, 4, 3, 2 and 1: it goes the long way round to the hospital.
    EXPECT_THAT(passed, ElementsAre("home", "studio", "park", "shop", "hospital"));
    EXPECT_TRUE(fingerIsOn("hospital"));
}

TEST_F(WakeUpTest, OnlyTheBrushAnswersAtFirstAndAMissPutsItBack) {
    launchGameAt(WakeUpScene::scene);
    waitForGuide();
    for (const char* tool : {"torch", "comb", "cloth", "cup"}) {
        press(anyNodeAt(centerOf(node(tool))));
        EXPECT_THAT(takersOfTouch(), testing::IsEmpty()) << tool;
        release();
    }

    const Vec2 home = node("brush").position();
    carry("brush", Vec2(30, 300));
    // The room is seen close up while the brush is held and as a whole once it is back.
    EXPECT_FLOAT_EQ(node("BgPanel").scale(), 1.5f);
    EXPECT_FALSE(shownGuide());
    release();
    EXPECT_TRUE(fingerIsOn("brush"));
    EXPECT_FLOAT_EQ(node("BgPanel").scale(), 1);
    EXPECT_LT(node("brush").position().distanceTo(home), 0.1f);
    EXPECT_EQ(audio::timesPlayed("sound/sub_button.mp3"), 1);
}

// The torch is offered when the brush is back on the shelf, while the room is still seen close up.
TEST_F(WakeUpTest, TheTorchIsOfferedAsTheBrushComesBack) {
    launchGameAt(WakeUpScene::scene);
    followGuide();
    waitUntil([] { return isOnScreen("brush"); }, "the brush back on the shelf");
    EXPECT_FLOAT_EQ(node("BgPanel").scale(), 1.5f);
    press(anyNodeAt(centerOf(node("torch"))));
    EXPECT_THAT(takersOfTouch(), testing::Not(testing::IsEmpty()));
    release();
    // Waits for the exact scale, so the finger is checked after the zoom has ended.
    waitUntil([] { return node("BgPanel").scale() == 1; }, "the whole room");
    EXPECT_TRUE(fingerIsOn("torch"));
}

TEST_F(WakeUpTest, AVisitToTheArcadeBeforeTheToolsExistDoesNoHarm) {
    launchGameAt(WakeUpScene::scene);
    tap("miniButton");
    // No guide yet shows that the arcade was opened before the tools were made, which is the case
    // this test is about.
    ASSERT_EQ(find<GameGuideNode>(), nullptr);
    waitFor<MiniGameMainPage>();
    tap("close");
    waitFor<WakeUpScene>();
    EXPECT_TRUE(fingerIsOn("brush"));
}

TEST_F(WakeUpTest, QuittingLeavesTheMorningToBePlayed) {
    launchGameAt(WakeUpScene::scene);
    // The default of 1 stands in for a level not stored yet; quitting must then store 2. The level
    // rises although the morning itself stays due.
    const int userLevel = settings().getInt("UserLevel", 1);
    tap("backButton");
    waitUntilStill("quitButton");
    tap("quitButton");
    waitFor<MapScene>();
    EXPECT_EQ(settings().getInt("UserLevel"), userLevel + 1);
    EXPECT_EQ(progress().getCurrentMainLevel(), kMorningHome);
    EXPECT_FALSE(isInHandBook("Wake Up"));
}

}  // namespace

// The screens that neither the days nor the story pass, reached from the title by finger alone.
#include "MiniGames/MiniGameData.h"
#include "MiniGames/MiniGameMainPage.h"
#include "MiniGames/MiniGameReminder.h"
#include "RestPlace/Album/AlbumScene.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Journey/DayPlay.h"
#include "Tests/MiniGames/ArcadePlay.h"
#include "Tests/RestPlace/Rooms/RoomsPlay.h"
#include "Tests/Town/TownPlay.h"

using namespace driver;
using namespace engine;

namespace {

using Reach = GameTest;

/// Scrolls the arcade's list until the game's cell is well in view.
void findOnList(const std::string& cell) {
    constexpr float kLowest = 60;
    for (int strokes = 0; centerOf(node(cell)).y < kLowest; ++strokes) {
        if (strokes == 10) fail("the list never shows " + cell);
        drag(anyChildOf(pointOn(find<ScrollView>(), {160, 100})), {160, 250});
        waitUntil([] { return !find<ScrollView>()->isScrolling(); }, "the list to rest");
    }
}

TEST_F(Reach, EveryArcadeGameFromTheTitlesJoystickEndsOnItsScore) {
    launchGame();
    tap("ButtonMiniGame");
    waitFor<MiniGameMainPage>();
    for (const int id : MiniGameData::getInstance()->getGameSortList()) {
        SCOPED_TRACE(id);
        const std::string cell = format("game%d", id);
        findOnList(cell);
        tap(cell);
        waitFor<MiniGameReminder>();
        play::startArcadeGame();
        play::playArcadeGame();
        play::openArcadeResult();
        // A catch on the line when the clock runs out lands under the banner, and still counts.
        const int score = play::arcadeGame()->score();
        EXPECT_GT(score, 0);
        EXPECT_EQ(play::shownNumber("finalScore"), score);
        screenshot(format("reached-result-%02d", id));
        tap("quit");
        waitFor<MiniGameMainPage>();
    }
}

TEST_F(Reach, TheAlbumFromTheStudioShowsThePhotoJustTaken) {
    launchGame();
    play::enterTown();
    play::goToDuePlace(play::playUntilDue(GameDataService::kPhotoStudio, play::Calendar::kComes));
    play::shootPhoto();
    tap("Button_save");
    tap("albumButton");
    waitFor<AlbumScene>();
    EXPECT_EQ(node<Label>("Text_1").text(), "1/1");
    waitFor("ui_photobg_0");
    EXPECT_THAT(node<Sprite>("ui_photobg_0").file(), testing::EndsWith("ImageNo0.jpg"));
    screenshot("reached-album");
}

}  // namespace

/*
 * Plays the two streets, shop and park, whose houses sit on pages that turn by arrow, swipe or
 * navigation button. Activity rooms have even numbers and target games odd ones, and a house stays
 * gray until what comes before it is done. Tests store how many activities are finished, enter the
 * street directly or by way of the map, and check the page in view, the gray houses and the
 * announcements. The last test spreads one story over separate runs, which share only what has
 * been written to the settings.
 */
#include "Common/Layers/CommonInstructionScene.h"
#include "MiniGames/MiniGameService.h"
#include "Tests/MiniGames/ArcadePlay.h"
#include "Tests/Progress/RewardsPlay.h"
#include "Tests/Town/TownTest.h"
#include "Town/Map/MapScene.h"
#include "Town/Street/ParkScene.h"
#include "Town/Street/ShopScene.h"
#include "Town/Street/UpgradeScene.h"

using namespace driver;
using namespace engine;
using testing::ElementsAre;

namespace {

// A page number read in mid-scroll could be that of the page being left, so the scrolling has to
// end first. Pages count from 0.
int pageInView() {
    waitUntil([] { return !node<PageView>("closeShotLayout").isScrolling(); }, "the page to turn");
    return node<PageView>("closeShotLayout").currentPage();
}

// Yields one entry for each skeleton in the scene, in the order findAll returns them. The tests
// use the index as the room number and the size as the number of pages.
std::vector<bool> grayHouses() {
    std::vector<bool> gray;
    for (const Skeleton* house : findAll<Skeleton>()) gray.push_back(house->isGray());
    return gray;
}

}  // namespace

TEST_F(TownTest, LockedHousesAreGrayAndSendThePlayerBack) {
    launchGameAt(ShopScene::scene);
    EXPECT_THAT(grayHouses(), ElementsAre(false, true, true));
    EXPECT_TRUE(fingerIsOn("makeupinto"));
    for (const int room : {1, 2}) {
        play::knockAtStreetRoom(room);
        waitUntil([] { return isTextShown("Please play the previous game to unlock this room."); }, "the alert");
        waitUntilStill("okButton");
        screenshot("shop-locked");
        tap("okButton");
        // Dismissing the alert turns the street back to the first page, the room that can be
        // played.
        EXPECT_EQ(pageInView(), 0);
    }
    followGuide();
    EXPECT_EQ(waitFor<CommonInstructionScene>().getTitle(), "Makeup");
    waitUntilSettled("Button_close");
    screenshot("card-makeup");
}

TEST_F(TownTest, ArrowsSwipesAndButtonsTurnThePages) {
    launchGameAt(ParkScene::scene);
    waitUntilStill("navigationBar");
    screenshot("park-start");
    EXPECT_FALSE(isOnScreen("leftButton"));
    tap("rightButton");
    EXPECT_EQ(pageInView(), 1);
    screenshot("park-locked");

    // A drag to the left brings the page on the right, so the view goes from 1 to 2.
    swipe(anyChildOf(pointOn("closeShotLayout", windowSize().center())), {-150, 0});
    EXPECT_EQ(pageInView(), 2);
    EXPECT_FALSE(node<Button>("roomcolorinButton").isEnabled());
    EXPECT_TRUE(node<Button>("miniGame1").isEnabled());

    tap("doodleroomButton");
    // The navigation button jumps straight from page 2 to 4, the park's last. There the right
    // arrow goes, and the middle layer's right edge meets the window's.
    EXPECT_EQ(pageInView(), 4);
    waitUntil([] { return !isOnScreen("rightButton"); }, "the right arrow to go");
    EXPECT_NEAR(node("midShotLayout").boundingBox().maxX(), windowSize().width, 0.5f);
    tap("leftButton");
    EXPECT_EQ(pageInView(), 3);
}

TEST_F(TownTest, AFinishedStreetShowsItsLastPage) {
    progress().setSubLevel(kShop, 2);
    progress().setSubLevel(kPark, 3);
    launchGame();
    for (const auto street : {ShopScene::scene, ParkScene::scene}) {
        director().replaceScene(street());
        waitFor<StreetScene>();
        // Taken from the houses, so the same loop serves the shop with three pages and the park
        // with five.
        const int pages = static_cast<int>(grayHouses().size());
        EXPECT_EQ(pageInView(), pages - 1);
        EXPECT_THAT(grayHouses(), testing::Each(false));
        EXPECT_FALSE(shownGuide());
        for (int page = 0; page < pages; ++page) {
            // The navigation buttons are tagged from 1 while pages count from 0, so page 0 is tag
            // 1.
            tap(node("navigationBar").childByTag(page + 1));
            EXPECT_EQ(pageInView(), page);
            screenshot(format("%s-page%d", find<ShopScene>() ? "shop" : "park", page));
        }
    }
}

TEST_F(TownTest, TheDressUpRoomAndTheTargetGamesAnswerAKnockWithASecondSound) {
    progress().setSubLevel(kShop, 2);
    progress().setSubLevel(kPark, 3);
    struct Door {
        engine::Ref<Scene> (*street)();
        int room;
        int sounds;
    };
    // In the shop, rooms 1 and 2 expect two sounds; in the park, rooms 1 and 3 do. The other rooms
    // answer with the touch sound once.
    const Door doors[] = {{ShopScene::scene, 0, 1}, {ShopScene::scene, 1, 2}, {ShopScene::scene, 2, 2},
                          {ParkScene::scene, 0, 1}, {ParkScene::scene, 1, 2}, {ParkScene::scene, 2, 1},
                          {ParkScene::scene, 3, 2}, {ParkScene::scene, 4, 1}};
    for (const Door& door : doors) {
        launchGameAt(door.street);
        // The counter is compared with its value just before the knock, so sounds from the launch
        // or from earlier doors don't count.
        const int before = audio::timesPlayed("sound/touch.mp3");
        play::knockAtStreetRoom(door.room);
        EXPECT_EQ(audio::timesPlayed("sound/touch.mp3") - before, door.sounds)
            << (door.street == ShopScene::scene ? "shop" : "park") << " room " << door.room;
    }
}

struct Stage {
    GameDataService::SCENE street;
    int finished;
    const char* announced;
    const char* pageTitle;
};

class TargetGameTest : public TownTest, public testing::WithParamInterface<Stage> {};

TEST_P(TargetGameTest, WinningItAnnouncesAndOpensTheNextRoom) {
    const Stage stage = GetParam();
    // Games lie between the activity rooms: one finished activity leads to game room 1 and two
    // lead to 3. The room to be opened is the next number, 2 or 4.
    const int gameRoom = 2 * stage.finished - 1;
    storeDuePlace(stage.street);
    storeFinishedActivities(stage.street, stage.finished);
    launchIntoTown();
    play::goToDuePlace(play::Calendar::kComes);
    waitFor<UpgradeScene>();
    waitUntilSettled("outButton");
    screenshot(format("announcement-game-%s", stage.pageTitle));
    // Reaching the game is cheered without a spoken announcement; only the room won by playing it
    // has one.
    EXPECT_THAT(play::hearAnnouncements(), testing::IsEmpty());
    EXPECT_TRUE(grayHouses().at(gameRoom + 1));

    play::openStreetRoom(gameRoom);
    play::winTargetGame();
    EXPECT_FALSE(miniGames().isTargetMode());
    waitUntilStill("secenButton");
    screenshot(format("street-congratulation-%s", stage.pageTitle));
    tap("secenButton");
    waitFor<UpgradeScene>();
    waitUntilSettled("outButton");
    screenshot(format("announcement-%s", stage.pageTitle));
    EXPECT_THAT(play::hearAnnouncements(), ElementsAre(stage.announced));
    EXPECT_EQ(pageInView(), gameRoom + 1);
    EXPECT_FALSE(grayHouses().at(gameRoom + 1));

    followGuide();
    EXPECT_EQ(waitFor<CommonInstructionScene>().getTitle(), stage.pageTitle);
    // Stages count activities alone, so room 2 is stage 1 and room 4 is stage 2.
    EXPECT_EQ(progress().getEnterStage(), stage.finished);
    waitUntilSettled("Button_close");
    screenshot(format("card-%s", stage.pageTitle));
}

INSTANTIATE_TEST_SUITE_P(Town, TargetGameTest,
                         testing::Values(Stage{GameDataService::kShop, 1, "Dress up", "Dressup"},
                                         Stage{GameDataService::kPark, 1, "Coloring Book", "Coloring Book"},
                                         Stage{GameDataService::kPark, 2, "Doodle", "Doodle"}));

TEST_F(TownTest, ATargetGameGivenUpOrLostLeadsBackToTheStreetAndOpensNothing) {
    storeDuePlace(kPark);
    storeFinishedActivities(kPark, 1);
    launchIntoTown();
    play::goToDuePlace(play::Calendar::kComes);
    const auto giveUp = [] { tap("pause"); };
    // Losing takes no input: the game is left to run out, with a generous limit for the wait.
    const auto lose = [] {
        waitFor<MiniGameGameOver>(40);
        play::openArcadeResult();
    };
    // The two lambdas have different types, so std::function gives them a common one for the list.
    // Both ways out end at the same quit button.
    for (const std::function<void()>& end : std::initializer_list<std::function<void()>>{giveUp, lose}) {
        play::openStreetRoom(1);
        play::startArcadeGame();
        end();
        tap("quit");
        waitFor<ParkScene>();
        EXPECT_FALSE(miniGames().isTargetMode());
        EXPECT_TRUE(audio::isMusicPlaying());
        EXPECT_TRUE(grayHouses().at(2));
    }
    // After giving up and losing, the same game must still start and be winnable.
    play::openStreetRoom(1);
    play::winTargetGame();
    waitFor("secenButton");
}

TEST_F(TownTest, QuittingDuringAWalkLeavesTheStreetPlayable) {
    const auto quitOnTheWayToTheShop = [] {
        storeDuePlace(kShop);
        storeFinishedActivities(kShop, 1);
        launchIntoTown();
        waitFor<MapScene>();
        play::declineDailyBonus();
        tap("closeCalendar");
        waitUntil([] { return find<MapPlayerNode>()->isWalking(); }, "the walk");
        // Writes the progress out in the middle of the walk, so that the next run finds the state
        // of a player who quit there.
        settings().flush();
    };
    const auto comeBack = [] {
        launchIntoTown();
        play::goToDuePlace(play::Calendar::kComes);
        // The stored place is still the hospital, which proves that the first run stopped before
        // the walk arrived. Without that, the rest would test an ordinary return.
        ASSERT_EQ(progress().getCurrentPlace(), kHospital) << "the walk never ended";
        waitFor<UpgradeScene>();
        tap("outButton");
        waitFor<ShopScene>();
        wait(0.5f);  // A stretch in which the cheer must not come back.
        EXPECT_FALSE(find<UpgradeScene>());
        // With one activity finished, the street opens on page 1, the game that comes next, and
        // the finger points there.
        EXPECT_EQ(pageInView(), 1);
        EXPECT_TRUE(fingerIsOn("minigameinto"));
    };
    inSeparateRuns({quitOnTheWayToTheShop, comeBack});
}

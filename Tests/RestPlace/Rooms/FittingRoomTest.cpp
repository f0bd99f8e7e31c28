/*
 * Plays the dress-up room, the makeup room and the makeup editor by pointer, then checks the
 * result on screen, in the settings and in the day's progress. A test launches a scene, goes
 * through it with the steps of the play namespace or with single taps, and reads the state back
 * through the driver and the data services. The order of steps matters: picking in one type brings
 * up the next type's button, Done shows after the last type, and the result overlay follows Done.
 * Levels, catalogue files and remote settings are put in place before the launch that needs them.
 */
#include "Common/Scenes/HandBookScene.h"
#include "RestPlace/DressUp/DressUpScene.h"
#include "RestPlace/Makeup/EDMakeupScene.h"
#include "RestPlace/Makeup/MakeupScene.h"
#include "RestPlace/Photo/PhotoScene.h"
#include "Tests/RestPlace/Rooms/RoomsTest.h"
#include "Tests/Town/TownPlay.h"
#include "Town/Map/MapScene.h"
#include "Town/Street/ShopScene.h"
#include "Town/WakeUp/WakeUpScene.h"

using namespace driver;
using namespace engine;
using testing::ElementsAre;

namespace {

using FittingRooms = GameTest;

// The hair is outfit type 0. The setting under this key holds the item's no, so the tests compare
// it with outfitItem(0, index).no and not with the index.
constexpr char kHairKey[] = "UserDressUpItemDressupDressUpTypeHair";

// Both numbers are positions counted from 0 in the catalogue's own order: makeupItem(3, 2) is the
// third item of the fourth type. The item's no is a separate value.
MakeupItem makeupItem(int type, int index) {
    MakeupDataService& makeup = *MakeupDataService::getInstance();
    return makeup.itemsOf(makeup.types().at(type)).at(index);
}

int typeButtonsShown() {
    int shown = 0;
    // Each button on screen adds 1, so the sum runs from 0 to 5. Which buttons are showing does
    // not matter to it.
    for (int number = 1; number <= 5; ++number) shown += isOnScreen(format("Button_%d", number));
    return shown;
}

/// Whatever the bar holds: its item buttons and nothing beside them.
int itemButtons() {
    return static_cast<int>(node("ScrollView_2").children().size());
}

// The node's own rectangle, from its origin to its content size, carried through its world
// transform. Nodes under different parents can then be compared in one coordinate system.
Rect onScreen(const std::string& name) {
    const Node& shown = node(name);
    return shown.worldTransform().apply(Rect({}, shown.contentSize()));
}

int streetLevel() {
    return progress().getCurrentSubLevel(GameDataService::kShop);
}

}  // namespace

TEST_F(FittingRooms, EachPickRevealsTheNextTypeAndTheFifthRevealsDone) {
    launchGameAt(DressUpScene::scene);
    waitUntilStill("Button_1");
    screenshot("dressup-start");
    for (int type = 0; type < 5; ++type) {
        play::openType(type);
        // Opening a type reveals nothing by itself. With type 2 open, exactly three buttons show:
        // its own and the two before it.
        EXPECT_EQ(typeButtonsShown(), type + 1);
        EXPECT_FALSE(isOnScreen("nextButton"));
        // Two picks in the same type must reveal one button between them. If the second pick
        // counted again, the next turn of the loop would find a button too many.
        play::pickItem(2);
        play::pickItem(1);
    }
    EXPECT_TRUE(isOnScreen("nextButton"));
    play::openType(1);
    screenshot("dressup-complete");

    play::tapDone();
    waitUntil([] { return node("displayButtons").isVisible(); });
    wait(1.35f);
    // The tap goes to whatever node lies at the button's centre at that moment. The room must
    // still be there afterwards, so a tap this early may not leave it.
    tap(anyNodeAt(centerOf(node("Button_next"))));  // Just before it answers.
    EXPECT_TRUE(find<DressUpScene>());
    screenshot("dressup-result");
    for (const char* bar : {"diamondBg", "backButton", "nextButton"}) {
        EXPECT_FALSE(onScreen("displayAward").intersects(onScreen(bar)))
            << "the award leaves the top bar free: " << bar;
    }
    // Whatever their switches say: the web games have their letters, and more games apologises when it has none.
    EXPECT_TRUE(isOnScreen("Button_adplay"));
    EXPECT_FALSE(node("Button_adplay").children().empty());
    tap("Button_moreGames");
    EXPECT_THAT(messageBoxes(), testing::ElementsAre("Sorry! No free offers at this time, check back later!"));
    tap("Button_next");
    waitFor<MapScene>(1);
}

TEST_F(FittingRooms, ArrowsGoRoundAndAHairPickSurvivesARestart) {
    // Each of the two lambdas launches the game in a run of its own. The second one picks nothing,
    // so the hair it finds can come only from what the first run stored.
    const auto choose = [] {
        launchGameAt(DressUpScene::scene);
        play::openType(0);
        // An arrow chooses an item without a tap on it. The left arrow goes from the first item
        // round to index 7, the last; the right arrow then goes round to 0 and on to 1.
        for (const auto& [arrow, item] : {std::pair("leftArrow", 7), {"rightArrow", 0}, {"rightArrow", 1}}) {
            tap(arrow);
            EXPECT_EQ(settings().getInt(kHairKey), outfitItem(0, item).no);
        }
        // Checked before the pick as well, so that the check after it proves the pick changed her
        // hair.
        EXPECT_FALSE(girlWears(outfitItem(0, 6)));
        play::pickItem(6);
        EXPECT_TRUE(girlWears(outfitItem(0, 6)));
    };
    const auto comeBack = [] {
        launchGameAt(DressUpScene::scene);
        EXPECT_EQ(settings().getInt(kHairKey), outfitItem(0, 6).no);
        EXPECT_TRUE(girlWears(outfitItem(0, 6)));
    };
    inSeparateRuns({choose, comeBack});
}

TEST_F(FittingRooms, AnArrowTappedWhileTheBarRisesVisitsTheTypeAndItsItemsStayParked) {
    launchGameAt(DressUpScene::scene);
    waitUntilStill("Button_1");
    // Tapped directly, because play::openType would return only after the bar has risen, and the
    // arrow has to be tapped before that.
    tap("Button_1");
    tap("rightArrow");
    ASSERT_FALSE(node<Widget>("Button_1").isTouchEnabled()) << "the bar is still on its way up";
    EXPECT_EQ(settings().getInt(kHairKey), outfitItem(0, 1).no);
    waitUntil([] { return node<Widget>("Button_1").isTouchEnabled(); }, "the bar to rise");
    wait(1.2f);  // Longer than the items take to slide in.
    const auto& bar = node<ScrollView>("ScrollView_2");
    // An inner position at or beyond the bar's own width puts the first item right of the visible
    // part, so none of them shows.
    EXPECT_GE(bar.innerPosition().x, bar.contentSize().width) << "a visited type's items do not slide in";
    EXPECT_TRUE(isOnScreen("Button_2"));
}

TEST_F(FittingRooms, DoneWhileTheBarChangesShelvesStillBringsTheNewShelfUp) {
    launchGameAt(DressUpScene::scene);
    play::tryEveryType();
    waitUntilStill("nextButton");
    // The fourth type's shelf starts to replace the old one here. The time check below makes sure
    // that Done really fell into that change, for otherwise the test would pass without trying the
    // overlap.
    tap("Button_4");
    const double changing = Clock::now();
    play::tapDone();
    ASSERT_LT(Clock::now() - changing, 0.15) << "done while the old shelf goes down";
    waitUntilSettled("Button_next");
    EXPECT_NEAR(node("BottomBarPanel").position().y, 0, 0.5f) << "each movement runs to its end";
    EXPECT_TRUE(isOnScreen(node("ScrollView_2").childByTag(0)));
}

TEST_F(FittingRooms, TheBarHoldsExactlyTheItemsOfAnUnevenCatalogue) {
    // Three types, with two, four and one item.
    std::string types = "no,type,iconNormal,iconSelected\n";
    // Numbers start from 0 again in each type, so an item is known by its type and no together.
    // The counts 2, 4 and 1 add up to the seven items asserted below.
    std::string items = "no,type,icon,unlockType,unlockLevel,resource1,resource2,resource3\n";
    const char* icon = "Images/restplace/makeup/icon/lip_1.png";
    for (const auto& [type, count] : {std::pair("A", 2), {"B", 4}, {"C", 1}}) {
        types += format("0,%s,%s,%s\n", type, icon, icon);
        for (int no = 0; no < count; ++no) items += format("%d,%s,%s,0,0,null,null,null\n", no, type, icon);
    }
    files::write(dataFolder() + "GameData/MakeupType.csv", types);
    files::write(dataFolder() + "GameData/MakeupItem.csv", items);
    const std::vector<std::string> packaged = files::searchPaths();
    // The data folder has to come first in the search order, so that the two files written above
    // are found before the packaged ones. The packaged paths follow in their old order, for all
    // other files.
    files::clearSearchPaths();
    files::addSearchPath(dataFolder());
    for (const std::string& path : packaged) files::addSearchPath(path);
    ASSERT_EQ(MakeupDataService::getInstance()->types().size(), 3);
    ASSERT_EQ(MakeupDataService::getInstance()->items().size(), 7);

    launchGameAt(MakeupScene::scene);
    std::vector<int> counts;
    for (int type = 0; type < 3; ++type) {
        play::openType(type);
        // From the first item the left arrow goes round to the last, so B with its four items
        // stores 3. It counts as a pick too and reveals the next type, which the next turn of the
        // loop opens.
        tap("leftArrow");
        counts.push_back(itemButtons());
    }
    EXPECT_THAT(counts, ElementsAre(2, 4, 1));
    EXPECT_EQ(settings().getInt("UserMakeupItemB"), 3);
    EXPECT_TRUE(isOnScreen("nextButton"));

    // The fourth button of the shelf that is on its way down means nothing in the new one.
    play::openType(1);
    tap("Button_1");
    // Tag 3 exists in B's shelf, while A has only the tags 0 and 1. A's setting must stay at 1,
    // the last item, which the left arrow chose in the loop above.
    tap(node("ScrollView_2").childByTag(3));
    EXPECT_EQ(settings().getInt("UserMakeupItemA"), 1);
}

TEST_F(FittingRooms, LipstickShowsInTheStudioButNotInTheMorning) {
    setRemoteSettings(R"("zenqoButton": true)");
    launchGameAt(MakeupScene::scene);
    waitUntilStill("Button_1");
    screenshot("makeup-start");
    play::tryEveryType();
    // tryEveryType leaves type 3 on item 1 + 3 % 3 = 1. Picking item 2 afterwards makes the
    // expected value differ from what the helper alone would leave.
    play::openType(3);
    play::pickItem(2);
    waitUntilStill("nextButton");
    screenshot("makeup-complete");
    const MakeupItem lipstick = makeupItem(3, 2);
    EXPECT_EQ(settings().getInt("UserMakeupItemMakeupTypeLip"), lipstick.no);
    play::tapDone();
    waitUntilSettled("Button_next");
    screenshot("makeup-result");
    EXPECT_TRUE(isOnScreen("Button_adplay"));

    director().replaceScene(PhotoScene::scene());
    waitFor<PhotoScene>();
    EXPECT_TRUE(girlWears(lipstick));
    director().replaceScene(WakeUpScene::scene());
    waitFor<WakeUpScene>();
    EXPECT_FALSE(girlWears(lipstick)) << "the morning girl";
}

TEST_F(FittingRooms, FinishingThemMovesTheDayOn) {
    progress().setMainLevel(GameDataService::kShop);
    launchGameAt(ShopScene::scene);
    play::openStreetRoom(0);
    EXPECT_EQ(streetLevel(), 0);
    play::putOnMakeup();
    play::hearAnnouncements();
    EXPECT_TRUE(find<ShopScene>());
    EXPECT_EQ(streetLevel(), 1);
    EXPECT_EQ(progress().getCurrentMainLevel(), 2);
    EXPECT_TRUE(isInHandBook("Makeup"));

    // The second room is opened directly instead of from the street. Makeup raised the street
    // level from 0 to 1; finishing this room moves the main level from 2 to 3 and leads to the map
    // instead of back to the shop.
    director().replaceScene(DressUpScene::scene());
    play::dressUp();
    waitFor<MapScene>();
    EXPECT_EQ(progress().getCurrentMainLevel(), 3);
    EXPECT_TRUE(isInHandBook("Dress up"));
}

TEST_F(FittingRooms, FromTheHandbookNothingCounts) {
    progress().setMainLevel(GameDataService::kShop);
    const std::pair<const char*, void (*)()> rooms[] = {
        {"Makeup", play::putOnMakeup}, {"Dress up", play::dressUp}, {"Photo Shot", play::takePhoto}};
    // The entries are unlocked first, because openFromHandBook can play only an unlocked one. Each
    // round has to end in the handbook again, where the next one starts.
    for (const auto& [title, playRoom] : rooms) HandBookService::getInstance()->unlock(title);
    const int playerLevel = settings().getInt("UserLevel");
    launchGameAt(HandBookScene::scene);
    for (const auto& [title, playRoom] : rooms) {
        play::openFromHandBook(title);
        playRoom();
        waitFor<HandBookScene>();
    }
    EXPECT_EQ(streetLevel(), 0);
    EXPECT_EQ(progress().getCurrentMainLevel(), 2);
    EXPECT_EQ(settings().getInt("UserLevel"), playerLevel) << "the studio raises it outside the handbook";
}

TEST_F(FittingRooms, QuittingUnlocksTheEntryAndLeadsToTheStreet) {
    launchGameAt(DressUpScene::scene);
    tap("backButton");
    tap("quitButton");
    play::hearAnnouncements();
    EXPECT_TRUE(find<ShopScene>());
    EXPECT_TRUE(isInHandBook("Dress up"));
    EXPECT_EQ(streetLevel(), 0);
}

TEST_F(FittingRooms, UnderTheResultTheTopBarStillLeadsOut) {
    launchGameAt(DressUpScene::scene);
    play::tryEveryType();
    play::tapDone();
    waitUntilSettled("Button_next");
    EXPECT_TRUE(isOnScreen("nextButton"));
    tap("backButton");
    tap("quitButton");
    play::hearAnnouncements();
    EXPECT_TRUE(find<ShopScene>());
    EXPECT_TRUE(isInHandBook("Dress up"));
    EXPECT_EQ(streetLevel(), 0) << "only the result's next counts the room";
}

TEST_F(FittingRooms, ShareHandsOverTheGirlAndTheRoomAlone) {
    launchGameAt(DressUpScene::scene);
    play::tryEveryType();
    play::tapDone();
    waitUntilSettled("Button_post");
    tap("Button_post");
    waitUntil([] { return !sharedFiles().empty(); }, "the picture to be shared");
    ASSERT_THAT(sharedFiles(), ElementsAre(dataFolder() + "temp.jpg"));
    const Image picture = *Image::load(dataFolder() + "temp.jpg");
    picture.save(screenshotFolder() + "dressup-shared.png");
    // Turns a window point, whose y grows upwards, into a pixel, whose y grows downwards, at two
    // pixels a unit. In a picture 1000 pixels high, the point (100, 50) reads the pixel (200,
    // 900).
    const auto at = [&](Vec2 point) { return picture.at(point.x * 2, picture.height() - point.y * 2); };
    // The point lies by the overlay's next button, so finding the floor's colour there shows that
    // the overlay was left out of the picture. Every channel may differ by less than 25.
    EXPECT_LT(colorDistance(at(centerOf(node("Button_next")) + Vec2(-25, 0)), Color(227, 179, 132)), 25) << "floor";
    EXPECT_LT(colorDistance(at(windowSize().center() + Vec2(-54, 60)), Color(64, 51, 79)), 40) << "her black hair";

    // The room that opens again has the same class as the one that closes, so find alone could
    // return the old one. The weak reference turns empty once the old room is gone.
    const WeakRef<Node> first = find<DressUpScene>();
    tap("Button_restart");
    waitUntil([&] { return !first && find<DressUpScene>(); }, "the room to open again");
    waitUntilStill("Button_1");
    EXPECT_EQ(typeButtonsShown(), 1);
    // The types start again from one button but the outfit stays: tryEveryType had picked item 1 +
    // 0 % 3 = 1 for type 0.
    EXPECT_TRUE(girlWears(outfitItem(0, 1)));
}

TEST_F(FittingRooms, TheTableViewEditorRecordsAPick) {
    launchGameAt(EDMakeupScene::sceneWithGirl);
    waitUntilStill(find<TableView>()->cellAt(0)->findByName("toolButton"));
    auto& buttons = node<ScrollView>("ScrollView_2");
    EXPECT_EQ(buttons.innerSize().width, 100 + 160 * 8);
    EXPECT_TRUE(isOnScreen(find<TableView>()->cellAt(0)->findByName("toolButton")));
    tap(buttons.childByTag(1));
    EXPECT_EQ(settings().getInt("UserMakeupItemMakeupTypeEyebrow"), makeupItem(0, 1).no);
    EXPECT_TRUE(girlWears(makeupItem(0, 1)));
    screenshot("makeup-editor");
    swipe(anyChildOf(pointOn(find<TableView>(), {260, 40})), {-200, 0});
    waitUntil([] { return !find<TableView>()->isScrolling(); }, "the table to lie still");
    // The swipe has moved the first cell out of view, and cellAt then gives nothing for it. Asking
    // before the table lies still could find the cell on its way out.
    EXPECT_FALSE(find<TableView>()->cellAt(0));
}

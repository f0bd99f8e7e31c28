/*
 * Plays the evening at home, from the bath to the night's sleep, and checks the order of the
 * bath's tools, the guiding finger, and what reaches the stored progress and the handbook. Tests
 * start either from the town, from a scene's factory, or through batheUntil, which plays the
 * earlier bath steps with the same helpers that a full playthrough uses. Leaving the bath by its
 * next button raises the evening's progress, which in turn allows sleep; quitting it does not.
 */
#include "Common/Scenes/HandBookScene.h"
#include "Progress/HandBookService.h"
#include "RestPlace/Girl/GirlCharactor.h"
#include "Tests/Home/HomePlay.h"
#include "Tests/Town/TownTest.h"
#include "Town/Home/HomeScene.h"
#include "Town/Map/MapNightScene.h"
#include "Town/Map/MapScene.h"
#include "Town/Spa/SpaScene.h"

using namespace driver;
using namespace engine;
using testing::HasSubstr;

namespace {

class EveningTest : public TownTest {
protected:
    // Runs before the test's body, so the evening is stored as due by the time a test launches the
    // game.
    EveningTest() { storeDuePlace(kEveningHome); }

    // Uses the tools of the steps before the given one and leaves that step's own tool untouched.
    // A step of value 0 just opens the bath.
    static void batheUntil(spa::Step step) {
        launchGameAt(SpaScene::scene);
        for (int earlier = 0; earlier < step; ++earlier) play::useBathTool(spa::Step(earlier));
    }

    static bool canSleep() { return node<Button>("ButtonSleep").isEnabled(); }

    // The girl's hair changes by swapping the texture in one skeleton slot, so the file name of
    // that texture tells wet hair from pigtails. A girl must be in the running scene.
    static std::string hairPicture() {
        return find<GirlCharactor>()->skeleton().slotTexture("dressuphair_a/dressup_xzt_hair_4_a")->file();
    }
};

TEST_F(EveningTest, SleepWaitsForTheBathAndThenStartsTheNextDay) {
    for (const auto place : {kHospital, kShop, kPark, kPhotoStudio}) storeFinishedActivities(place, 1);
    launchIntoTown();
    play::goToDuePlace(play::Calendar::kComes);
    waitFor<HomeScene>();
    EXPECT_TRUE(fingerIsOn("ButtonSpa"));
    screenshot("home");
    tap(anyNodeAt(centerOf(node("ButtonSleep"))));  // Not yet.
    EXPECT_FALSE(canSleep());
    EXPECT_EQ(progress().getCurrentDay(), 1);

    play::openBath();
    play::takeBath();
    waitFor<HomeScene>();
    EXPECT_TRUE(isInHandBook("Spa"));
    EXPECT_TRUE(fingerIsOn("ButtonSleep"));
    screenshot("home-after-bath");

    // The place is noted while the button is still there, as the next call returns with the home
    // already on its way out.
    const Vec2 bed = centerOf(node("ButtonSleep"));
    play::goToSleep();
    // The second tap must not count as another night: the day is expected to go from 1 to 2, not
    // to 3.
    tap(anyNodeAt(bed));  // Again, on the way out.
    waitFor<MapNightScene>();
    screenshot("home-night");
    waitFor<MapScene>();
    EXPECT_EQ(progress().getCurrentDay(), 2);
    EXPECT_EQ(progress().getCurrentMainLevel(), 0);
    EXPECT_EQ(progress().getCurrentPlace(), kMorningHome);
    // The new day clears what was stored at the start, when four places had one finished activity
    // each.
    for (int place = 0; place < GameDataService::kPlaceCount; ++place) {
        EXPECT_EQ(progress().getCurrentSubLevel(GameDataService::SCENE(place)), 0) << place;
        EXPECT_FALSE(progress().hasNewMiniGame(GameDataService::SCENE(place))) << place;
    }
    play::settleOnMap(play::Calendar::kComes);
    EXPECT_TRUE(fingerIsOn("home"));
}

TEST_F(EveningTest, EachBathToolAnswersOnlyInItsTurn) {
    launchGameAt(SpaScene::scene);
    std::set<std::string> poses;
    for (int step = 0; step < spa::kStepCount; ++step) {
        const spa::Tool& due = spa::kTools[step];
        EXPECT_TRUE(fingerIsOn(due.onShelf())) << due.node;
        screenshot(format("bath-%d", step + 1));
        for (const spa::Tool& other : spa::kTools) {
            // Tools whose shelf is not on the screen cannot be pressed, so they are passed over.
            if (&other == &due || !isOnScreen(other.onShelf())) continue;
            press(anyNodeAt(centerOf(node(other.onShelf()))));
            // Asked while the finger is still down, since the takers belong to the current touch.
            EXPECT_THAT(takersOfTouch(), testing::IsEmpty()) << other.node << " before " << due.node;
            release();
        }
        // Checked before the step's tool is used. The hair is therefore expected wet from the step
        // after the body rinse on, and dry again only after the loop, once the last step is done.
        EXPECT_THAT(hairPicture(), HasSubstr(step > spa::kBodyRinse ? "wet" : "pigtails"));

        // Holds one entry for each step, in the order of the steps; a further step needs a further
        // entry. For step 0 the count goes from 82 to 0, so the picture is taken on the 82nd
        // frame. After that it runs below zero and no second picture follows. A step that ends
        // sooner gets no picture.
        constexpr int kFrameOfPicture[] = {82, 80, 70, 25, 70, 50, 50, 70};
        setFrameObserver([step, &poses, frames = kFrameOfPicture[step]]() mutable {
            if (--frames == 0) screenshot(format("bath-%d-in-use", step + 1));
            poses.insert(find<GirlCharactor>()->skeleton().currentEntry(0)->animation);
        });
        play::useBathTool(spa::Step(step));
        // The observer refers to the local set of poses and is meant to see just the frames in
        // which a tool is used, so it is taken off after each step.
        setFrameObserver({});
    }
    EXPECT_THAT(poses, testing::ElementsAre("animation_bath")) << "she lies in the bath, with no reactions of her own";
    waitFor("Button_next");
    waitUntilStill("Button_next");
    screenshot("bath-done");
    tap("Button_post");
    waitUntil([] { return !sharedFiles().empty(); }, "the share sheet");
    // An assertion that ends the test, because the next line reads the first shared file.
    ASSERT_THAT(sharedFiles(), testing::ElementsAre(dataFolder() + "temp.jpg"));
    Image::load(sharedFiles().front())->save(screenshotFolder() + "bath-shared.png");
    EXPECT_THAT(hairPicture(), HasSubstr("pigtails"));
    // Finishing the steps is not enough: progress goes up when the next button is used, which this
    // test leaves alone.
    EXPECT_EQ(progress().getCurrentSubLevel(kEveningHome), 0);
}

TEST_F(EveningTest, TheBathsToolsCarryItsOwnNumbers) {
    launchGameAt(SpaScene::scene);
    const std::pair<const char*, int> tools[] = {{"flower", 0},         {"Sprite_lotion", 1}, {"pp_shower", 2},
                                                 {"Sprite_shampoo", 3}, {"spa_brush", 4},     {"spa_shower", 5},
                                                 {"hair_dryer", 6},     {"salt_brush", 7}};
    for (const auto& [name, number] : tools) {
        std::vector<int> tags;
        for (const engine::Ref<engine::Node>& child : node(name).children()) {
            if (dynamic_cast<const kb::AutoBackMovableGameTool*>(child.get())) tags.push_back(child->tag());
        }
        // The match also demands that each tool has exactly one such child, not merely one with
        // the right number among several.
        EXPECT_THAT(tags, testing::ElementsAre(number)) << name;
    }
}

TEST_F(EveningTest, ASmallLiftPoursNoSalt) {
    batheUntil(spa::kSalt);
    const Vec2 scoop = waitForGuide().from;
    drag(anyNodeAt(scoop), scoop + Vec2(0, 50));
    EXPECT_TRUE(isOnScreen("spa_xzt_yy_1"));
    // Counted from the release. The finger comes back to the scoop because the step is still open.
    EXPECT_NEAR(waitUntil([] { return shownGuide().has_value(); }), 0.8f, 0.1f);
    EXPECT_TRUE(fingerIsOn("spa_xzt_yy_1"));
    EXPECT_EQ(node("spa_tool_yg_4_3").opacity(), 0);
}

TEST_F(EveningTest, TheScoopAnswersWhileItsShelfComesInAndItsPourLightsUpTheFlowers) {
    launchGameAt(SpaScene::scene);
    // The scoop is pressed at the middle of its shelf once that shows, while the shelf still comes in.
    const auto middleShows = [] {
        return isOnScreen("spa_xzt_yy_1") && Rect({}, windowSize()).contains(centerOf(node("spa_xzt_yy_1")));
    };
    waitUntil(middleShows, "the middle of the first shelf");
    // No finger yet means that the shelf has not finished coming in, which is the moment the press
    // below is about.
    EXPECT_FALSE(shownGuide());
    press(anyNodeAt(centerOf(node("spa_xzt_yy_1"))));
    EXPECT_THAT(takersOfTouch(), testing::Not(testing::IsEmpty()));
    release();

    waitForGuide();
    carryAlongGuide();
    // The scoop is still held over the bath here. The tint must show during the pour and be gone
    // after the release.
    EXPECT_NE(node("flower").color(), kWhite);
    release();
    EXPECT_EQ(node("flower").color(), kWhite);
}

// A poured scoop taken from the shelf again would glide back without its picture, and leave the shelf without it.
TEST_F(EveningTest, ThePouredScoopStaysOnItsShelf) {
    batheUntil(spa::kFlower);
    const Vec2 scoop = centerOf(node("spa_xzt_yy_1"));
    press(anyNodeAt(scoop));
    moveTo(scoop + Vec2(0, 80));
    release();
    EXPECT_TRUE(fingerIsOn("flower"));  // By then a scoop would have glided back.
    EXPECT_TRUE(isOnScreen("spa_xzt_yy_1"));
}

TEST_F(EveningTest, TheShowerKeepsItsHoseInTheBath) {
    batheUntil(spa::kBodyRinse);
    carryAlongGuide();
    moveTo(Vec2(20, windowSize().height));
    // The shower has been lifted to the top of the window, and the bottom of its picture must
    // still not rise above the window's lower edge. The small margin allows for rounding.
    EXPECT_LE(node("pp_shower").worldBoundingBox().minY(), 0.01f);
}

TEST_F(EveningTest, TheDryerBlowsWithOneTimelineAndAnEarlyReleaseNeedsAnother) {
    batheUntil(spa::kDryer);
    const Gesture toHair = waitForGuide();
    press(anyNodeAt(toHair.from));
    moveTo(toHair.from + Vec2(0, 20));
    // Counted after the first short move has set the dryer going. The next move goes 100 units
    // further, and an action started anew on each move would raise the count.
    const int actions = find<SpaScene>()->actionCount();
    moveTo(toHair.from + Vec2(0, 120), 1);
    EXPECT_EQ(find<SpaScene>()->actionCount(), actions);

    moveTo(toHair.to);
    // Let go as soon as the dryer reaches the hair. The step stays open, so the guide returns and
    // has to be followed once more.
    release();
    waitForGuide();
    EXPECT_FALSE(isOnScreen("Button_next"));
    followGuide();
    waitFor("Button_next");
}

TEST_F(EveningTest, QuittingTheBathUnlocksItsEntryButNotSleep) {
    batheUntil(spa::kShampoo);
    tap("backButton");
    waitUntilStill("quitButton");
    tap("quitButton");
    waitFor<HomeScene>();
    EXPECT_TRUE(isInHandBook("Spa"));
    EXPECT_FALSE(canSleep());
}

TEST_F(EveningTest, TheShampoosFingerComesWithItsShelfEvenWhileThePetalsAreStillHeld) {
    batheUntil(spa::kFlower);
    carryAlongGuide();  // The basket is tipped, and stays in the hand.
    // The start must equal the middle of the shampoo exactly, so this also waits until both agree.
    // The first half guards the second, as there may be no guide to read.
    waitUntil([] { return shownGuide() && shownGuide()->from == centerOf(node("Sprite_shampoo")); },
              "the shampoo's finger");
    release();
}

TEST_F(EveningTest, NextUnlocksTheEntryAndLeavesForTheHomeBeforeRaisingIt) {
    struct AtLevelUp {
        int times = 0;
        bool entryUnlocked = false;
        bool leaving = false;
    };
    launchGameAt(SpaScene::scene);
    const auto heard = std::make_shared<AtLevelUp>();
    // The state is noted inside the call. After the bath has been left, all of it would be true
    // and the order could no longer be told.
    java().handle("setLevel", [heard](const jni::Call&) {
        ++heard->times;
        heard->entryUnlocked = isInHandBook("Spa");
        heard->leaving = director().isChangingScene();
        return jni::Value();
    });
    play::takeBath();
    waitFor<HomeScene>();
    EXPECT_EQ(heard->times, 1);
    EXPECT_TRUE(heard->entryUnlocked);
    EXPECT_TRUE(heard->leaving) << "the home has taken the bath's place when its progress goes up";
    EXPECT_EQ(progress().getCurrentSubLevel(kEveningHome), 1);
}

TEST_F(EveningTest, TheHiddenNextButtonSkipsTheRestOfTheBath) {
    batheUntil(spa::kShampoo);
    ASSERT_FALSE(isOnScreen("nextButton"));
    // Shown by the test, as the scene keeps the button hidden and a tap needs it on the screen.
    node("nextButton").setVisible(true);
    tap("nextButton");
    waitFor("Button_next");
    wait(3);  // Longer than the finger would take to come back.
    EXPECT_FALSE(shownGuide());
    EXPECT_FALSE(isOnScreen("Sprite_shampoo"));
}

TEST_F(EveningTest, TheExitDialogStartsTheEveningAgainOrLeadsToTheMap) {
    launchGameAt(HomeScene::scene);
    // Retry comes first because it leads to the home again, where the second round can start;
    // quitting leads to the map.
    for (const char* choice : {"retryButton", "quitButton"}) {
        EXPECT_TRUE(fingerIsOn("ButtonSpa"));
        // Holding the old scene keeps its memory in use, so a new scene cannot get the same
        // address and be taken for the old one.
        const Ref<Scene> before = director().runningScene();
        tap("backButton");
        waitUntilStill(choice);
        tap(choice);
        waitUntil([&] { return director().runningScene() != before; }, "a new scene");
    }
    waitFor<MapScene>();
    EXPECT_EQ(progress().getCurrentMainLevel(), kEveningHome);
}

TEST_F(EveningTest, ABathFromTheHandBookChangesNothing) {
    // Set before the launch, so that the bath is entered as a visit from the handbook. It then
    // returns there, and the level that otherwise rises to 1 stays at 0.
    progress().setEnterFromHandBook(true);
    launchGameAt(HandBookService::getInstance()->getNextSceneDataByTitle("Spa").factory);
    play::takeBath();
    waitFor<HandBookScene>();
    EXPECT_FALSE(isInHandBook("Spa"));
    EXPECT_EQ(progress().getCurrentSubLevel(kEveningHome), 0);
}

}  // namespace

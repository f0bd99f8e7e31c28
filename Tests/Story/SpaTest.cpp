// The back, face and foot spas.
#include "Game/Scenes/BackSpaScene/BackSpaScene.h"
#include "Game/Scenes/FaceSpaScene/FaceSpaScene.h"
#include "Game/Scenes/FootSpaScene/FootSpaScene.h"
#include "GamePlay/Mixing/MakeMedicineScene.h"
#include "MiniGames/MiniGameMainPage.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/GamePlay/MiniScenesPlay.h"
#include "Tests/Story/LevelPlay.h"
#include "Tests/Story/SpaPlay.h"
#include "Tests/Story/StoryPlay.h"

using namespace driver;
using namespace engine;
using namespace play;
using kb::eSceneID;
using kb::Role;
using Back = kb::BackSpaScene;
using Face = kb::FaceSpaScene;
using Foot = kb::FootSpaScene;

namespace {

// Returns as soon as the level's scene is found. That says nothing about its tools, so the tests
// wait for the tool they need.
void launchLevel(eSceneID level, Role role) {
    launchGame();
    openLevel(level, role);
}

/// Exactly that many moves of the finger, on the spot.
void stroke(int moves) {
    // The condition is false once for each move and true at the next check, so stroke(1) lets one
    // move through. The count must not be negative: it would start below the zero that ends the
    // rubbing.
    rubUntil([&] { return moves-- == 0; });
}

// Counts only bubbles at full opacity; one that is still fading in, or has begun to wash off, is
// left out.
int foamedBubbles() {
    return std::ranges::count(node("BubblePanel").children(), 255, &Node::opacity);
}

// Reads the digits from the left, place 3 being the hundreds. A digit is the number at the end of
// its picture's file name less 2, so endings 3, 2 and 6 give 1, 0 and 4, which add up to 104. A
// hidden digit is skipped, though its file name must still end in a number.
int shownTemperature() {
    int temperature = 0;
    for (int place = 3; place >= 1; --place) {
        const auto& digit = node<Sprite>(format("SpirteNum%d", place));
        const int file = std::stoi(digit.file().substr(digit.file().rfind('_') + 1));
        if (digit.isVisible()) temperature = temperature * 10 + file - 2;
    }
    return temperature;
}

/// The parameter is the checkpoint: the role's thousands and the scene id.
class SpaTest : public GameTest, public testing::WithParamInterface<int> {};

}  // namespace

TEST_P(SpaTest, PlaysToItsCheckpoint) {
    // 2004 splits into 2004 % 1000 = 4, the scene, and 2004 / 1000 = 2, the role.
    launchLevel(static_cast<eSceneID>(GetParam() % 1000), static_cast<Role>(GetParam() / 1000));
    playLevel();
    // The whole string is compared, so the level must record its own checkpoint once and no other.
    EXPECT_EQ(settings().getString("FinishedCheckpoint"), format(",%d", GetParam()));
    // A tool's looping sound must not outlive the level that started it.
    EXPECT_FALSE(std::ranges::any_of(audio::activeEffects(), &audio::Effect::loop));
}

// Four roles times the three scene ids 4, 5 and 6. The plain number names each case, so a failure
// shows its checkpoint.
INSTANTIATE_TEST_SUITE_P(Every, SpaTest,
                         testing::Values(1004, 2004, 3004, 4004, 1005, 2005, 3005, 4005, 1006, 2006, 3006, 4006),
                         testing::PrintToStringParamName());

TEST_F(GameTest, TheGuestFollowsAWholeSwipeAndAnyLaterDragLeadsHerToTheBed) {
    launchLevel(eSceneID::BackSpa, Role::Girl);
    waitFor<Back>();
    const Size window = windowSize();
    const Vec2 up(0, window.height * 0.8f);
    const Vec2 left(-window.width * 0.8f, 0);
    // Where the guest should stand, summed over the sweeps. Up and down cancel out, so she ends
    // 0.8 of the window's width to the left.
    Vec2 there = node("Stand_Girl").position();
    for (const Vec2 sweep : {up, -up, left}) {
        // Starting half a sweep before the centre keeps the finger inside the window: a sweep of
        // 0.8 runs from 0.1 to 0.9 of its side.
        swipe(pointOn(find<Back>(), window.center() - sweep / 2).takenBy("Stand_Girl"), sweep);
        there += sweep;
        EXPECT_LT(node("Stand_Girl").position().distanceTo(there), 1)
            << "after a swipe by (" << sweep.x << ", " << sweep.y << ")";
    }
    EXPECT_FALSE(isOnScreen("Stand_Girl"));
    // Out of sight, she still answers a finger anywhere.
    swipe(pointOn(find<Back>(), window.center() + left / 2).takenBy("Stand_Girl"), -left);
    // A second, shorter drag to the right, from 0.3 to 0.7 of the width.
    swipe(pointOn(find<Back>(), window.center() + left / 4).takenBy("Stand_Girl"), -left / 2);
    tap("NextStepButton");
    waitForTool(Back::kShower);
}

TEST_F(GameTest, TheBackIsRinsedOnStroke251AndFoamedOnBubble13) {
    launchLevel(eSceneID::BackSpa, Role::Man);
    leadToBed();
    carryTool(Back::kShower, centerOf(node("Oin")));  // The back is marked by a spot that does not show.
    EXPECT_EQ(node("WaterEffect").tag(), 99) << "the spray";
    // The shower already rinses while it is carried over the back, and each stroke adds 2 to the
    // water's opacity. An opacity of 10 means 5 strokes are spent, which leaves 245 to reach 250.
    const int strokesOnTheWay = node("shuizi").opacity() / 2;
    stroke(250 - strokesOnTheWay);
    EXPECT_TRUE(audio::isLooping("sound/spa_shower.mp3"));
    EXPECT_FALSE(isToolReady(Back::kFoam));
    // Stroke 251: the sound stops and the foam is offered in the same move, with the shower still
    // in the hand.
    stroke(1);
    EXPECT_FALSE(audio::isLooping("sound/spa_shower.mp3"));
    EXPECT_TRUE(isToolReady(Back::kFoam));
    release();

    carryTool(Back::kFoam, centerOf(node("bubble_13")));  // A bubble shows once it is foamed.
    // Goes down from 13, where the tool already is. Each round ends with its bubble at full
    // opacity, so all 13 count by the time bubble 1 is done, and no bubble 0 is looked up.
    for (int number = 13; foamedBubbles() < 13; --number) {
        EXPECT_FALSE(isToolReady(Back::kShower)) << "with " << foamedBubbles() << " bubbles";
        Node& bubble = node(format("bubble_%d", number));
        moveTo(bubble);
        rubUntil([&] { return bubble.opacity() == 255; });
    }
    EXPECT_FALSE(isToolReady(Back::kFoam));
    release();

    // The wash ends with the first bubble that has gone, and what has gone is gone from the screen.
    carryTool(Back::kShower, centerOf(node("Oin")));
    rubUntil([] { return isToolReady(Back::kTowel); });
    release();
    EXPECT_TRUE(std::ranges::any_of(node("BubblePanel").children(), [](const Node* b) { return !b->isVisible(); }));
    for (const Node* bubble : node("BubblePanel").children()) EXPECT_EQ(bubble->isVisible(), bubble->opacity() > 0);
    EXPECT_FALSE(node("zdx_man").isVisible());
}

TEST_F(GameTest, FiveStonesGoOnTheirOwnSpotsAndComeOffInAnyOrder) {
    launchLevel(eSceneID::BackSpa, Role::Woman);
    leadToBed();
    rubWithTool(Back::kShower, centerOf(node("Oin")), [] { return isToolReady(Back::kFoam); });
    treatBack();
    for (const char* rinsed : {"OinGreen", "dd_1", "dd_5"}) EXPECT_FALSE(node(rinsed).isVisible()) << rinsed;

    // Taken before any stone moves. This is a position within the parent, for comparing; the
    // centres below are the points on the screen where stones are dropped.
    const Vec2 home = node("stone_2").position();
    std::map<int, Vec2> homes;
    for (int number = 1; number <= 5; ++number) homes[number] = centerOf(node(format("stone_%d", number)));
    const auto backToPanel = [&](int number) {
        drag(format("stone_%d", number), pointOn("StonePanel", homes[number]));
    };
    // A stone's spot draws nothing: what a child drops a stone on is the back around it.
    const auto spot = [](int number) { return pointOn(find<Back>(), centerOf(node(format("stoneEnd_%d", number)))); };
    // The way to spot 3 leads over spot 2, and a stone settles on its own spot in passing, not
    // where the finger lets go.
    drag("stone_2", spot(3));
    EXPECT_EQ(node("stone_2").position(), node("stoneEnd_2").position()) << "it passed its spot, and stays there";
    drag("stone_5", "stone_2");
    // Only x is compared, and with the home of stone 2: the stones share one x in the panel, so
    // this shows that stone 5 went back there.
    EXPECT_EQ(node("stone_5").position().x, home.x) << "that is another stone's spot";
    // Stone 2 is left out, as it already lies on its spot.
    for (int number : {1, 3, 4, 5}) drag(format("stone_%d", number), spot(number));

    // The tray comes back for the stones, and an arrow points at the one to take off first.
    const Node& last = node("stone_5");
    waitUntil(
        [&] {
            const Node* arrow = last.childByTag(20);
            return arrow && arrow->isVisible();
        },
        "the arrow on the last stone");
    waitUntilStill("StonePanel");
    // Dropped on another stone instead of the tray, a stone returns to its spot on the back.
    drag("stone_2", "stone_4");
    EXPECT_EQ(node("stone_2").position(), node("stoneEnd_2").position());
    // Not the order that the arrow suggests, which starts with 5. Stone 3 is kept back to show
    // that four stones off do not yet end the treatment.
    for (int number : {2, 5, 1, 4}) backToPanel(number);
    EXPECT_EQ(node("stone_2").position(), home);
    EXPECT_EQ(waitFor<Back>().status(), Back::kTreating);
    backToPanel(3);
    waitForTool(Back::kOil);
    EXPECT_FALSE(isOnScreen("stone_3"));
}

TEST_F(GameTest, WaterFromTheLeftMissesTheFaceAndADroppedShowerStillFinishes) {
    launchLevel(eSceneID::FaceSpa, Role::Girl);
    dragTool(Face::kTurban, "HairSpot");
    carryTool(Face::kShower, Vec2(84, centerOf(node("FaceSpot")).y));  // About as far left as the finger can take it.
    stroke(150);
    EXPECT_FALSE(isOnScreen("SpriteGirl/SpriteSZ"));
    // The finger lets go on reaching the face, with no rubbing there. The sound must stop, and the
    // next tool must still come.
    moveTo("FaceSpot");
    release();
    EXPECT_FALSE(audio::isLooping("sound/spa_shower.mp3"));
    waitForTool(Face::kCleanser);
}

TEST_F(GameTest, ALevelGoesOnAfterAVisitToTheArcade) {
    launchLevel(eSceneID::FaceSpa, Role::Man);
    dragTool(Face::kTrimmer, "BeardSpot");
    // Leaves without waiting for the foam that follows the trimmer. That the foam is offered after
    // the return shows that the step was not lost.
    tap("miniButton");
    waitFor<MiniGameMainPage>();
    EXPECT_FALSE(std::ranges::any_of(audio::activeEffects(), &audio::Effect::loop));
    tap("close");
    waitFor<Face>();
    waitForTool(Face::kShavingFoam);
}

TEST_F(GameTest, TheBottleOpensMedicineMakingUntilTheMedicineIsMadeAsItsFingerShows) {
    launchLevel(eSceneID::FootSpa, Role::Boy);
    fillBucket(Foot::kFirstBucket + 2);
    tap(waitForTool(Foot::kMedicine));
    waitFor<MakeMedicineScene>();
    // The mini-scene opens behind a white fade, which has to pass before it is left again.
    waitForFade();
    leaveMiniScene();
    // Leaving early made no medicine, so the same bottle opens the mini-scene a second time.
    tap(waitForTool(Foot::kMedicine));
    followMiniSceneGuides();
    EXPECT_EQ(waitFor<Foot>().status(), Foot::kColoring);
    scentWater();
    EXPECT_EQ(node<Sprite>("SpriteFillWater").file(), "Images/fs/tool/fs_tool_xj_5.png");
}

namespace {

// The developers' button, which the layout hides: a developer's build shows it.
void pressTestReset() {
    // Shown only for this press and hidden again at the end, so the rest of the test runs with the
    // layout as a player has it.
    node("Button_53").setVisible(true);
    tap("Button_53");
    EXPECT_EQ(waitFor<Foot>().status(), Foot::kLayingTowel);
    EXPECT_FALSE(isOnScreen("SpriteRoleGirl/SpriteTowel"));
    node("Button_53").setVisible(false);
}

}  // namespace

TEST_F(GameTest, TheFootSpasResetBeginsAnewButKeepsTheMedicineAndTheCooling) {
    launchLevel(eSceneID::FootSpa, Role::Girl);
    fillBucket(Foot::kFirstBucket);
    tap(waitForTool(Foot::kMedicine));
    playMedicine();
    pressTestReset();
    EXPECT_FALSE(isOnScreen("SpriteFillWater"));

    fillBucket(Foot::kFirstBucket + 1);
    scentWater();
    EXPECT_FALSE(find<MakeMedicineScene>()) << "the medicine that was made colours the water at once";
    dragTool(Foot::kThermometer, centerOf(node("FeetSpot")));
    // Stops the first cooling five degrees below 104. Had it gone on from 99 after the reset, 31
    // steps of 0.2 s would take 6.2 s; beginning anew takes 36 * 0.2 = 7.2 s, which the tolerance
    // of 0.1 s tells apart.
    waitUntil([] { return shownTemperature() == 99; });
    pressTestReset();
    EXPECT_FALSE(isOnScreen("SpriteTempBG"));
    // The cooling goes on from the start, and takes the bucket away at its end.
    EXPECT_NEAR(waitUntil([] { return find<Foot>()->status() == Foot::kWiping; }), 36 * 0.2f, 0.1f);
}

TEST_F(GameTest, AFootSpaBegunAnewAfterTheClippingHasItsNailsToClipAgain) {
    launchLevel(eSceneID::FootSpa, Role::Boy);
    // The reference is used again after the reset, so it relies on the reset keeping the same
    // scene object.
    Foot& level = waitFor<Foot>();
    followToolHints([&] { return level.status() == Foot::kFiling; });
    ASSERT_FALSE(isOnScreen("SpriteNail"));
    pressTestReset();
    // Plays from the towel a second time and stops just before the clipping, when the nails must
    // be back and the marks of the earlier run gone.
    followToolHints([&] { return level.status() == Foot::kClipping; });
    EXPECT_TRUE(isOnScreen("SpriteNail"));
    EXPECT_FALSE(isOnScreen("PowerSuccess1"));
    EXPECT_FALSE(isOnScreen("PowerSuccess2"));
}

TEST_F(GameTest, TheFaceSpasResetBeginsAnewInTheSameLevel) {
    launchLevel(eSceneID::FaceSpa, Role::Woman);
    Face& level = waitFor<Face>();
    const std::string playMission = format("GamePlay-Level-%d-3", kb::story::currentLevel());
    dragTool(Face::kTurban, "HairSpot");
    waitUntil([&] { return level.status() == Face::kRinsing; }, "the towel to be on");
    ASSERT_TRUE(isOnScreen("SpriteMom/SpriteTowel"));

    // The developers' button, which the layout hides: a developer's build shows it.
    node("ButtonTest").setVisible(true);
    tap("ButtonTest");
    // The same address means that the level was reset in place, not replaced by a new scene.
    EXPECT_EQ(&waitFor<Face>(), &level);
    EXPECT_EQ(level.status(), Face::kWrapping);
    EXPECT_FALSE(isOnScreen("SpriteMom/SpriteTowel"));
    EXPECT_FALSE(isOnScreen("ButtonTest"));
    // Counts the reports that carry this level's mission as first argument. The launch made one,
    // and the reset must not add a second.
    EXPECT_EQ(std::ranges::count(java().calls("onMissionBegin"), jni::Value(playMission),
                                 [](const jni::Call& call) { return call.arguments.at(0); }),
              1);
    // Plays the whole level after the reset, from its first tool to the rating, to show that
    // nothing of the earlier start is left in the way.
    playLevel();
    EXPECT_EQ(settings().getString("FinishedCheckpoint"), ",2004");
}

TEST_F(GameTest, TheTowelInTheHandLeavesWithTheBarAndIsNoBucket) {
    launchLevel(eSceneID::FootSpa, Role::Man);
    Node& towel = waitForTool(Foot::kTowel);
    carryTool(Foot::kTowel, centerOf(node("SpriteRoleMan/SpriteTowel")));
    // The step is done once the towel reaches the lap, while the finger still holds it.
    EXPECT_EQ(waitFor<Foot>().status(), Foot::kChoosingBucket);
    EXPECT_TRUE(isOnScreen(&towel)) << "the towel goes out with the other tools";
    // The bar now offers buckets, and the held towel is let go where a bucket belongs. It must
    // neither advance the step nor put a bucket there.
    moveTo(centerOf(node("BucketSpot")));
    release();
    EXPECT_EQ(waitFor<Foot>().status(), Foot::kChoosingBucket);
    EXPECT_FALSE(isOnScreen("SpriteCurrentBucket"));
    dragTool(Foot::kFirstBucket, "BucketSpot");
    EXPECT_EQ(waitFor<Foot>().status(), Foot::kPouring);
}

TEST_F(GameTest, TheThermometerFallsFrom104To68) {
    launchLevel(eSceneID::FootSpa, Role::Girl);
    fillBucket(Foot::kFirstBucket);
    tap(waitForTool(Foot::kMedicine));
    playMedicine();
    scentWater();

    // Frames seen at each temperature. The keys are sorted, so the last is the highest reading.
    std::map<int, int> framesAt;
    setFrameObserver([&] {
        if (isOnScreen("SpriteTempBG")) ++framesAt[shownTemperature()];
    });
    dragTool(Foot::kThermometer, centerOf(node("FeetSpot")));  // The feet are marked by a spot that does not show.
    waitForTool(Foot::kCloth);
    // The observer refers to the local map, so it is taken away before the map is read and goes
    // out of scope.
    setFrameObserver({});

    // 104 down to 69 is 36 readings; 68 is set but never seen with the display on the screen.
    ASSERT_EQ(framesAt.size(), 36u) << "68 itself takes the thermometer away";
    EXPECT_EQ(framesAt.rbegin()->first, 104);
    EXPECT_EQ(shownTemperature(), 68);
    int frames = 0;
    for (const auto& [temperature, count] : framesAt) frames += count;
    // 36 readings of 0.2 s are 7.2 s, or 432 frames at 60 a second; the tolerance allows about 3
    // frames either way.
    EXPECT_NEAR(frames / 60.f, 7.2f, 0.05f);
    EXPECT_EQ(node<Sprite>("SpriteRoleGirl/SpriteFootCover").file(), "Images/fs/tool/fs_tool_xjp_nr.png");
}

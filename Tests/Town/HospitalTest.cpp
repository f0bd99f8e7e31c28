/*
 * Plays the hospital day from the clinic, where patients are put to bed, to the work map, where a
 * nurse walks from room to room past locked gates. Tests store progress first, launch a scene, act
 * through taps and the play helpers, and then read the outcome from named nodes. Rooms count from
 * 0, and the gates stand before rooms 2 to 5. Way points follow the same count: 3 * room + 1 is
 * the room itself and 3 * room - 1 the gate before it, so room 2 has 7 and 5.
 */
#include "Common/Layers/CommonInstructionScene.h"
#include "Common/Rewards/ChestBonusScene.h"
#include "MiniGames/MiniGameService.h"
#include "Progress/GameDiamondService.h"
#include "Progress/HandBookService.h"
#include "Tests/MiniGames/ArcadePlay.h"
#include "Tests/Progress/RewardsPlay.h"
#include "Tests/Town/TownTest.h"
#include "Town/Clinic/HospitalClinicScene.h"
#include "Town/Map/MapScene.h"
#include "Town/WorkPlace/WorkPlaceMapScene.h"

using namespace driver;
using namespace engine;

namespace {

// Gathers the picture files of sleepers on screen. Being a set, it counts two beds with the same
// picture once, so a size of 4 also proves four different patients.
std::set<std::string> patientsInBed() {
    std::set<std::string> pictures;
    for (const Ref<Node>& bed : node("bedLayout").children()) {
        const auto* sleeper = bed->childByTag<Sprite>(1000);
        if (isOnScreen(sleeper)) pictures.insert(sleeper->file());
    }
    return pictures;
}

// An opened gate may keep its node, so only visible buttons count as closed.
int closedGates() {
    return nodesWhere([](Node& node) { return node.name().starts_with("miniButton_") && node.isVisible(); }).size();
}

/// The gate in front of the room.
Color gateTint(int room) {
    return node(format("miniButton_%d", room - 1)).color();
}

// Compares positions exactly, so it holds only once the figure has arrived. Both positions must
// share a parent's coordinates for this to work.
bool figureStandsAt(int wayPointTag) {
    return node("player").position() == node("nodePanel").childByTag(wayPointTag)->position();
}

// Opens the room's page and compares its title with the hand book entry two numbers further on:
// room 0 expects entry 2.
void expectInstructionPageOf(int room) {
    tap(format("playBtn_%d", room));
    EXPECT_EQ(waitFor<CommonInstructionScene>().getTitle(),
              HandBookService::getInstance()->getDataByNo(room + 2).title);
}

}  // namespace

TEST_F(TownTest, FourPatientsGoToBedAndAreStillThereOnAReturn) {
    launchIntoTown();
    play::goToDuePlace(play::Calendar::kComes);
    waitFor<HospitalClinicScene>();
    wait(1.6f);  // The helicopter is on its way in.
    screenshot("clinic-helicopter");
    EXPECT_TRUE(find("helicopter"));
    EXPECT_TRUE(audio::isLooping("sound/helicopter.mp3"));

    for (int patient = 0; patient < 4; ++patient) {
        EXPECT_TRUE(fingerIsOn("door"));
        followGuide();
    }
    wait(0.75f);  // The last patient steps into the elevator.
    screenshot("clinic-elevator");
    for (int patient = 0; patient < 4; ++patient) {
        EXPECT_TRUE(fingerIsOn(format("patient%d", patient)));
        // The beds fill two steps behind the guide: with patients 0 to 3 up next, 0, 0, 1 and 2
        // sleepers are on show.
        EXPECT_EQ(patientsInBed().size(), std::max(patient - 1, 0));
        if (patient == 2) screenshot("clinic-waiting");
        followGuide();
    }
    waitFor("Button_play");
    waitUntilStill("Button_play");
    screenshot("clinic-beds");
    EXPECT_EQ(patientsInBed().size(), 4);
    play::admitPatients();
    waitFor<WorkPlaceMapScene>();
    EXPECT_FALSE(audio::isLooping("sound/helicopter.mp3"));

    play::returnToMap();
    // The second visit brings no calendar, and the ambulance in place of the helicopter. The beds
    // are full from the start, so no guide appears.
    play::goToDuePlace(play::Calendar::kNone);
    waitFor<HospitalClinicScene>();
    wait(2.4f);  // The ambulance is on its way in.
    screenshot("clinic-ambulance");
    EXPECT_TRUE(find("ambulance"));
    EXPECT_FALSE(node("yunLayout").isVisible());
    waitFor("Button_play");
    waitUntilStill("Button_play");
    screenshot("clinic-return");
    EXPECT_EQ(patientsInBed().size(), 4);
    EXPECT_FALSE(shownGuide());
}

TEST_F(TownTest, ClosingTheHospitalCountsAsTheDaysVisit) {
    launchGameAt(HospitalClinicScene::scene);
    tap("Button_close");
    waitFor<MapScene>();
    EXPECT_TRUE(progress().getTodayEnter());
    EXPECT_FALSE(audio::isLooping("sound/helicopter.mp3"));
}

TEST_F(TownTest, AWonTargetGameOpensTheGate) {
    storeFinishedActivities(kHospital, 2);
    progress().setSubLevelDirty(kHospital, false);
    launchGame();
    // The scene is put in by hand because the test calls the map itself to start the target game,
    // without tapping the gate.
    director().replaceScene(WorkPlaceMapScene::scene());
    waitFor<WorkPlaceMapScene>().playMiniGameWithTargetMode(miniGames().getMiniGameIdByLevel(6),
                                                            miniGames().getMiniGameTargetByLevel(6));
    play::winTargetGame();
    waitFor<WorkPlaceMapScene>();
    // Five minus the two finished activities leaves three gates, and the nurse walks on to way
    // point 7, which is room 2.
    EXPECT_EQ(closedGates(), 3);
    waitUntil([] { return figureStandsAt(7); }, "the nurse to reach the door");
}

TEST_F(TownTest, TheWorkDayBeginsAtTheDressingRoomWithFourGatesAhead) {
    launchIntoTown();
    play::goToDuePlace(play::Calendar::kComes);
    play::admitPatients();
    play::reachOpenRoom();
    screenshot("work-map-start");
    EXPECT_TRUE(figureStandsAt(1));
    EXPECT_EQ(closedGates(), 4);
    for (int room = 2; room <= 5; ++room) EXPECT_EQ(gateTint(room), Color(166, 166, 166)) << "gray ahead " << room;
    tap(anyNodeAt(centerOf(node("roombtn_1"))));  // Locked.
    wait(0.5f);                                   // Time for a room to begin to open, which it must not.
    ASSERT_TRUE(find<WorkPlaceMapScene>()) << "the second room is locked";
    expectInstructionPageOf(0);
}

TEST_F(TownTest, AFinishedHospitalOpensEveryRoomAndTheArcade) {
    storeFinishedActivities(kHospital, 6);
    launchGameAt(WorkPlaceMapScene::scene);
    waitUntilStill("player");
    screenshot("work-map-done");
    EXPECT_EQ(closedGates(), 0);
    EXPECT_TRUE(isOnScreen("miniButton"));
    EXPECT_TRUE(figureStandsAt(16));
    play::openHospitalRoom(1);
    EXPECT_EQ(progress().getEnterStage(), 1);
}

// Every return to the map catches the next room somewhere in its bob.
TEST_F(TownTest, TheNextRoomBobsAboutTheSamePlaceAfterEveryReturn) {
    progress().setSubLevel(kHospital, 2);
    progress().setSubLevelUnlock(kHospital, true);
    launchGameAt(WorkPlaceMapScene::scene);
    // Both bounds start from the first position seen, so the observer only ever widens them.
    float lowest = node("roombtn_2").position().y, highest = lowest;
    setFrameObserver([&] {
        // The button exists only on the work map, and frames during a scene change would mix in
        // another scene's state.
        if (!find<WorkPlaceMapScene>() || director().isChangingScene()) return;
        lowest = std::min(lowest, node("roombtn_2").position().y);
        highest = std::max(highest, node("roombtn_2").position().y);
    });
    // Uneven stays leave the map at different points of the bob. If a return took the displaced
    // position as its new middle, the range would grow beyond the 5 * sizeScale expected at the
    // end.
    for (const float stay : {0.45f, 0.2f, 0.35f, 0.5f}) {
        wait(stay);
        tap("playBtn_2");
        waitFor<CommonInstructionScene>();
        tap(waitFor("Button_close"));
        waitFor<WorkPlaceMapScene>();
    }
    wait(1.3f);  // The room bobs once more.
    // The observer refers to this test's local variables, so it is removed before they go out of
    // scope.
    setFrameObserver({});
    EXPECT_NEAR(highest - lowest, 5 * sizeScale, 0.01f);
}

class GateTest : public TownTest, public testing::WithParamInterface<int> {
protected:
    // With room() activities finished, the gate before that room is the next one to open.
    void SetUp() override { storeFinishedActivities(kHospital, room()); }
    static int room() { return GetParam(); }

    // For room 3 this expects two closed gates and the figure at way point 10, inside the room,
    // whose page must then open.
    static void expectGateIsPassed() {
        EXPECT_EQ(closedGates(), 5 - room());
        EXPECT_TRUE(figureStandsAt(3 * room() + 1));
        expectInstructionPageOf(room());
    }
};

TEST_P(GateTest, WithoutVideosTheGiftBoxOpensIt) {
    launchGameAt(WorkPlaceMapScene::scene);
    waitUntil([] { return isTextShown("Find this key, you can unlock the next game!"); }, "the gift box");
    EXPECT_TRUE(figureStandsAt(3 * room() - 1));
    tap("giftboxlayer/closeButton");
    waitUntil([] { return !isOnScreen("giftboxlayer"); }, "the gift box to close");
    screenshot(format("work-map-gate%d", room()));
    // The gate is still shut here, hence one more than after passing it: room 3 has three closed
    // gates. Its own gate is white and the later ones gray; for room 5 the loop has nothing left
    // to check.
    EXPECT_EQ(closedGates(), 6 - room());
    EXPECT_EQ(gateTint(room()), kWhite);
    for (int later = room() + 1; later <= 5; ++later) EXPECT_EQ(gateTint(later), Color(166, 166, 166)) << later;

    // A tap on the room behind the closed gate raises an alert, and its button brings back the
    // gift box that was closed before.
    tap(format("roombtn_%d", room()));
    waitUntil([] { return isTextShown("Please play this mini game to unlock next room"); }, "the alert");
    waitUntilStill("okButton");
    tap("okButton");
    waitFor("giftboxlayer");
    play::passGate();
    expectGateIsPassed();
}

TEST_P(GateTest, WithVideosTheChestOpensIt) {
    setVideos(Videos::Finish);
    launchGameAt(WorkPlaceMapScene::scene);
    // Read before the chest is claimed, so that the later comparison shows the reward was added.
    const int diamonds = GameDiamondService::getInstance()->getDiamondCount();
    waitFor<ChestBonusScene>();
    play::passGate();
    EXPECT_GT(GameDiamondService::getInstance()->getDiamondCount(), diamonds);
    expectGateIsPassed();
}

TEST_P(GateTest, OnALaterVisitTheGateItselfOffersItsKey) {
    // Clearing the dirty mark stands for a visit on which nothing was newly finished: the walk
    // ends without the gift box, and the player has to turn to the gate.
    progress().setSubLevelDirty(kHospital, false);
    launchGameAt(WorkPlaceMapScene::scene);
    waitUntil([] { return !find<MapPlayerNode>()->isWalking(); }, "the end of the walk");
    EXPECT_FALSE(isOnScreen("giftboxlayer"));
    play::passGate();
    expectGateIsPassed();
}

// The rooms stop answering for the walk to the gate; the gate's offer comes at its end, and a tap on the way would
// open the gate before that end, and leave them dead.
TEST_P(GateTest, AGateTappedWhileTheNurseWalksToItWaitsForHerAndItsRoomOpens) {
    setVideos(Videos::Finish);
    launchGameAt(WorkPlaceMapScene::scene);
    waitUntil([] { return find<MapPlayerNode>()->isWalking(); }, "the walk to the gate");
    tap(format("miniButton_%d", room() - 1));
    play::claimChest(true);
    waitFor<WorkPlaceMapScene>();
    // This is a second walk, from the gate into the room. The checks need its end, since they
    // compare the figure's exact position.
    waitUntil([] { return !find<MapPlayerNode>()->isWalking(); }, "the walk into the room");
    EXPECT_FALSE(find<ChestBonusScene>()) << "the opened gate is not offered again";
    expectGateIsPassed();
}

// The upper bound is exclusive, so the rooms are 2, 3, 4 and 5, one for each gate.
INSTANTIATE_TEST_SUITE_P(Town, GateTest, testing::Range(2, 6));

/*
 * Describes one street as constant data and leaves the behaviour to StreetScene, which reads that
 * data through street(). Clicks in the layout reach the base class's handlers by the names listed
 * in the constructor. The rooms must alternate, an activity and then a target game, because
 * StreetScene works out progress from a room's index, two rooms to a stage.
 */
#include "Town/Street/ParkScene.h"

#include "AppShell/AppShell.h"
#include "Coloring/Books/ColorinBooksScene.h"
#include "Coloring/Draw/DrawScene.h"
#include "MiniGames/Parkour/ParkourScene.h"

using namespace engine;

KB_REGISTER_READER(ParkScene);
REGISTER_DEV_SCENE(ParkScene);

namespace {

constexpr StreetActivity kRace = {
    .title = "Hover-board Racing",
    .card = "Images/uicommon/ui_smt_8.jpg",
    .scene = ParkourScene::scene,
    .push = true,
};
constexpr StreetActivity kColoring = {
    .title = "Coloring Book",
    .card = "Images/uicommon/ui_smt_9.jpg",
    .scene = ColorinBooksScene::scene,
    .push = true,
    .announcement = "Images/uicommon/ui_js_4.png",
};
constexpr StreetActivity kDoodle = {
    .title = "Doodle",
    .card = "Images/uicommon/ui_smt_10.jpg",
    .scene = PictorDraw::DrawScene::scene,
    .push = true,
    .announcement = "Images/uicommon/ui_js_3.png",
};

// A share of the plot's size: on a plot 400 wide the house is set at x 200, y 0.
constexpr Vec2 kMiddle(0.5f, 0);

// A room listed without an activity has no scene, and roomButtonPressed opens it as a target game.
// With firstRoomTag 1, button tags 1 to 5 mean rooms 0 to 4, so the order here must match the
// layout's tags.
const Street kPark = {
    .place = GameDataService::kPark,
    .stickerPlacement = kStikeezLocationParkScene,
    .rooms =
        {
            {"gameRoom", "Images/map/park/house_7", kMiddle, "GameGuideLayer1", "gameroomButton", kRace},
            {"miniGameRoom1", "Images/map/park/house_3", kMiddle, "GameGuideLayer2", "miniGame1"},
            {"roomColorin", "Images/map/park/house_5", kMiddle, "GameGuideLayer3", "roomcolorinButton", kColoring},
            {"miniGameRoom2", "Images/map/park/house_6", kMiddle, "GameGuideLayer4", "miniGame2"},
            {"doodleRoom", "Images/map/park/doodle", kMiddle, "GameGuideLayer5", "doodleroomButton", kDoodle},
        },
    .firstRoomTag = 1,
    .guideTarget = "gameRoomIntoButton",
    .leftArrow = "leftButton",
    .rightArrow = "rightButton",
    .opensWonRoomAtOnce = false,
};

}  // namespace

ParkScene::ParkScene() {
    answerClicks({
        {"bottomButtonPressed", &ParkScene::bottomButtonPressed},
        {"roomButtonPressed", &ParkScene::roomButtonPressed},
        {"leftButtonPressed", &ParkScene::leftButtonPressed},
        {"rightButtonPressed", &ParkScene::rightButtonPressed},
    });
}

const Street& ParkScene::street() const {
    return kPark;
}

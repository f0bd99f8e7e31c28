/*
 * Supplies the table of a three-room street, which StreetScene reads through street() to do
 * everything else. Opening either activity room goes through stockedRoom, which prepares that
 * room's shared catalogue before its scene is made.
 */
#include "Town/Street/ShopScene.h"

#include "AppShell/AppShell.h"
#include "RestPlace/Catalogue/DressUpDataService.h"
#include "RestPlace/Catalogue/MakeupDataService.h"
#include "RestPlace/DressUp/DressUpScene.h"
#include "RestPlace/Makeup/MakeupScene.h"

using namespace engine;

KB_REGISTER_READER(ShopScene);
REGISTER_DEV_SCENE(ShopScene);

namespace {

/// A room whose catalogue offers what the player's level allows, and leads back to this street.
template <class Room, class Catalogue>
Ref<Scene> stockedRoom() {
    // The catalogue is one shared instance, so both values are set again each time the room is
    // built; otherwise those of an earlier visit would still apply.
    Catalogue::getInstance()->setNextSceneCreator(ShopScene::scene);
    Catalogue::getInstance()->setCurrentLevel(progress().getCurrentLevel());
    return Room::scene();
}

constexpr StreetActivity kMakeup = {
    .title = "Makeup",
    .card = "Images/uicommon/ui_smt_6.jpg",
    .scene = stockedRoom<MakeupScene, MakeupDataService>,
};
constexpr StreetActivity kDressUp = {
    .title = "Dressup",
    .card = "Images/uicommon/ui_smt_7.jpg",
    .scene = stockedRoom<DressUpScene, DressUpDataService>,
    .announcement = "Images/uicommon/ui_js_2.png",
    .knocksTwice = true,
};

// Button tags 6, 7 and 8 mean rooms 0, 1 and 2. With opensWonRoomAtOnce a win counts before the
// houses are coloured: after one finished activity the highest open room goes from 1 to 2, and the
// dress-up house is in colour on entry.
const Street kShoppingStreet = {
    .place = GameDataService::kShop,
    .stickerPlacement = kStikeezLocationShopScene,
    .rooms =
        {
            {"MakeUpPage", "Images/map/shop/make_up", {0.45f, 0}, "GameGuideLayer1", "MakeUpButton", kMakeup},
            {"MiniGameRoom", "Images/map/shop/house_2", {0.45f, 0}, "GameGuideLayer1_0", "miniGame"},
            {"DressUpPage",
             "Images/map/shop/dress_up",
             {0.4f, 0.01f},
             "GameGuideLayer1_0_0",
             "DressUpButton",
             kDressUp},
        },
    .firstRoomTag = 6,
    .guideTarget = "makeupinto",
    .leftArrow = "Left",
    .rightArrow = "Right",
    .opensWonRoomAtOnce = true,
};

}  // namespace

ShopScene::ShopScene() {
    answerClicks({
        {"bottomButtonPressed", &ShopScene::bottomButtonPressed},
        {"roomInto", &ShopScene::roomButtonPressed},
        {"leftButton", &ShopScene::leftButtonPressed},
        {"rightButton", &ShopScene::rightButtonPressed},
    });
}

const Street& ShopScene::street() const {
    return kShoppingStreet;
}

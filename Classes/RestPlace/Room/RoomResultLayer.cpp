/*
 * Gives the three room overlays their behaviour once a room is finished. Each overlay answers
 * `ending()` with a title, a scene to restart, a progress step and a place to go, and the base
 * class builds both of its buttons on that answer. Showing the overlay locks the next button until
 * a delayed call opens it. The progress step is handed on by next alone; restart just replaces the
 * scene.
 */
#include "RestPlace/Room/RoomResultLayer.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/Effects.h"
#include "Progress/GameDataService.h"
#include "Progress/Rewards/ChargingBoostNode.h"
#include "RestPlace/DressUp/DressUpScene.h"
#include "RestPlace/Makeup/MakeupScene.h"
#include "RestPlace/Photo/PhotoScene.h"
#include "Toolkit/Toolkit.h"
#include "Town/Map/MapScene.h"

using namespace engine;

KB_REGISTER_READER(DressupDisplayUILayer);
KB_REGISTER_READER(MakeupDisplayUILayer);
KB_REGISTER_READER(PhotoDisplayUILayer);

namespace {

constexpr float kLockedSeconds = 1.5f;

/// The makeup room opens the street's game, which comes before the dress-up room.
void finishMakeup() {
    progress().setSubLevelUp(GameDataService::kShop, 0);
    progress().setNewMiniGame(GameDataService::kShop, true);
}

// Works on the same shop entry as `finishMakeup`: it passes sub-level 1 where that passes 0,
// clears the mini-game mark that it sets, and alone of the two raises the shop's main level.
void finishShopping() {
    progress().setSubLevelUp(GameDataService::kShop, 1);
    progress().setNewMiniGame(GameDataService::kShop, false);
    progress().setMainLevelUp(GameDataService::kShop);
}

void finishStudio() {
    progress().setMainLevelUp(GameDataService::kPhotoStudio);
    progress().setUserLevelUp();
}

}  // namespace

RoomResultLayer::Ending MakeupDisplayUILayer::ending() const {
    // The service is asked at each call, so the next scene is the one it names at the tap; the
    // other two rooms go to the map.
    return {MakeupScene::kTitle, MakeupScene::scene, finishMakeup,
            MakeupDataService::getInstance()->getNextSceneCreator()};
}

RoomResultLayer::Ending DressupDisplayUILayer::ending() const {
    return {DressUpScene::kTitle, DressUpScene::scene, finishShopping, MapScene::scene};
}

RoomResultLayer::Ending PhotoDisplayUILayer::ending() const {
    return {PhotoScene::kTitle, PhotoScene::scene, finishStudio, MapScene::scene};
}

RoomResultLayer::RoomResultLayer() {
    answerClicks({
        {"nextCallback", &RoomResultLayer::nextCallback},
        {"restartCallback", &RoomResultLayer::restartCallback},
    });
}

void RoomResultLayer::showDisplayLayer() {
    celebrate();
    // The rooms' overlays always offer the web games, and more games apologises when it has none.
    kb::addWebGameLetters(find("Button_adplay"), 0.8f, 0.8f);
    getNextButton()->setTouchEnabled(false);
    run(act::after(kLockedSeconds, [this] { unlockNext(); }));
    auto* boost = find<ChargingBoostNode>("chargingBoostNode");
    boost->setAutoTigger(true);
    boost->checkAutoTigger();
}

void RoomResultLayer::unlockNext() {
    // Both loads are started before the button opens, so no tap on next can come ahead of them.
    QNSpread::loadChartBoost("Undefine");
    GameAnalyticsService::getInstance()->loadChartboost(kCBLocationDisplayScene);
    getNextButton()->setTouchEnabled(true);
}

void RoomResultLayer::nextCallback() {
    kb::playTouchSound();
    activity::reportCompleted();
    // Taken once and before the progress step is handed over, so that step cannot change which
    // scene the makeup room leaves for.
    const Ending end = ending();
    activity::countForTheDay(end.title, end.advanceDay);
    activity::leaveFor(end.place);
}

void RoomResultLayer::restartCallback() {
    kb::playTouchSound();
    director().replaceScene(ending().restart());
}

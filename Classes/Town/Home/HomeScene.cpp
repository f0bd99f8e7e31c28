/*
 * Shows the evening at home, where the sublevel of kEveningHome decides what is on offer. While it
 * is 0 the guide points at the spa and the sleep button is disabled; above 0 the guide points at
 * sleep. The spa is pushed on top, so this scene survives and checks the sublevel again on return,
 * whereas sleeping moves the progress to the next morning and replaces the scene.
 */
#include "Town/Home/HomeScene.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/CommonInstructionScene.h"
#include "Common/Layers/CommonUILayer.h"
#include "Common/Scenes/ActivityScene.h"
#include "Progress/GameDataService.h"
#include "RestPlace/Girl/GirlCharactor.h"
#include "Toolkit/Dialogs/CommonExitNode.h"
#include "Toolkit/Guides/GameGuideLayer.h"
#include "Toolkit/Toolkit.h"
#include "Town/Map/MapNightScene.h"
#include "Town/Map/MapScene.h"
#include "Town/Spa/SpaScene.h"

using namespace engine;
using enum GameDataService::SCENE;

KB_REGISTER_READER(HomeScene);
REGISTER_DEV_SCENE(HomeScene);

namespace {

constexpr float kMusicVolume = 0.8f;
constexpr float kGirlScale = 0.5f;
constexpr float kButtonsDelay = 0.7f;
constexpr float kGuideDelay = 0.7f;
constexpr float kNightfallSeconds = 2;

bool hasBathed() {
    return progress().getCurrentSubLevel(kEveningHome) > 0;
}

void startNextDay() {
    progress().setDayPass();
    progress().setMainLevel(kMorningHome);
    // Also clears the evening's sublevel, so hasBathed is false again on the next evening.
    progress().resetAllSubLevel();
    for (int place = 0; place < GameDataService::kPlaceCount; ++place) {
        progress().setNewMiniGame(GameDataService::SCENE(place), false);
    }
    progress().setCurrentPlace(kMorningHome);
}

}  // namespace

HomeScene::HomeScene() {
    answerClicks({{"spaCallback", &HomeScene::spaCallback}, {"sleepCallback", &HomeScene::sleepCallback}});
}

void HomeScene::onEnter() {
    VXIAPScene::onEnter();
    activity::settleIn(kStikeezLocationHomeScene);
    audio::setMusicVolume(kMusicVolume);
    // The music volume above is set on every entry, also on the way back from the spa.
    if (!takeFirstEntry()) return;
    fitBackground("ui_bg_home_1");
    find<CommonUILayer>("CommonUILayer")->hide();
}

void HomeScene::onEnterTransitionFinished() {
    VXIAPScene::onEnterTransitionFinished();
    if (takeFirstTransitionEnd()) arrive();
    if (!hasBathed()) progress().setSubLevel(kEveningHome, 0);
    // Runs after each transition, not just the first, so that the button wakes up once the bath is
    // done.
    find<Button>("ButtonSleep")->setEnabled(hasBathed());
}

void HomeScene::arrive() {
    auto* topBar = find<CommonUILayer>("CommonUILayer");
    topBar->getBackButton()->setOnClick([this] { backCallback(); });
    run(act::after(kButtonsDelay, [this, topBar] {
        topBar->popAnimation();
        playAnimation("BottomButtonIn", [this] { playGuide(); });
    }));
    find("CharactorPanel")->addChild(GirlCharactor::createDressUpcharactor(kGirlScale))->playDressUpIntoAnimation();
}

void HomeScene::playGuide() {
    // The position is read here, after "BottomButtonIn" has ended, because the guide is placed at
    // fixed coordinates and would not follow a moving button.
    const Vec2 button = find(hasBathed() ? "ButtonSleep" : "ButtonSpa")->worldBoundingBox().center();
    const char* key = hasBathed() ? "sleepGuide" : "spaGuide";
    auto* guides = find<GameGuideLayer>("GameGuideLayer");
    run(act::after(kGuideDelay, [=] { guides->showClickGuide(button, key); }));
    guides->hideGuide(hasBathed() ? "spaGuide" : "sleepGuide");
}

void HomeScene::spaCallback() {
    progress().setEnterStage(0);
    const auto card = Sprite::create("Images/uicommon/ui_smt_12.jpg");
    director().pushScene(CommonInstructionScene::scene("Spa", card, SpaScene::scene, false));
}

void HomeScene::sleepCallback() {
    // The scene can still be pressed during the two-second fade, and a second run would pass
    // another day.
    if (std::exchange(sleeping_, true)) return;
    // Comes before the night scene is created, so that scene already finds the new day's progress.
    startNextDay();
    director().replaceScene(transition::fade(kNightfallSeconds, MapNightScene::scene()));
}

void HomeScene::backCallback() {
    kb::playTouchSound();
    CommonExitNode::show(
        kNativeADLocationBack, [] { director().replaceScene(HomeScene::scene()); },
        [] { director().replaceScene(MapScene::scene()); });
}

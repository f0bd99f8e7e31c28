/*
 * Plays a place's film, then offers a way in and a way back to the map. The number given to
 * scene() picks a row of kPreviews, and that row supplies the film, the place noted in progress
 * and the scene to open. The buttons come when the film completes, and play opens the place only
 * after a delay set by the ad manager.
 */
#include "Town/Preview/AnimationIntroductionScene.h"

#include "AppShell/AppShell.h"
#include "Progress/GameDataService.h"
#include "RestPlace/Photo/PhotoScene.h"
#include "Toolkit/Toolkit.h"
#include "Town/Home/HomeScene.h"
#include "Town/Map/MapScene.h"
#include "Town/Street/ParkScene.h"
#include "Town/Street/ShopScene.h"
#include "Town/TownSkeleton.h"
#include "Town/WakeUp/WakeUpScene.h"
#include "Town/WorkPlace/WorkPlaceMapScene.h"

using namespace engine;
using enum GameDataService::SCENE;

namespace {

// The registry's maker takes no number, so it always gets the morning preview. The variable exists
// only so that its initializer registers the scene.
[[maybe_unused]] const bool isInSceneRegistry = SceneRegistry::add("AnimationIntroductionScene", [] {
    return AnimationIntroductionScene::scene(AnimationIntroductionScene::kMorningPreview);
});

// One row of kPreviews. The rows must keep the order of the enum Number, since num_ is the index:
// kShopPreview is 3 and finds the "Shop" row.
struct Preview {
    const char* skeleton;
    const char* animation;
    GameDataService::SCENE place;
    Ref<Scene> (*open)();
    /// The place is a single activity, which has no instruction page to report its start.
    bool beginsMission = false;
};

constexpr char kPlacesFilm[] = "Images/animation/Preview/preview";

/// By number.
constexpr Preview kPreviews[] = {
    {"Images/animation/HomePreview/home", "animation", kMorningHome, WakeUpScene::scene, true},
    {kPlacesFilm, "PhotoStudio", kPhotoStudio, PhotoScene::scene, true},
    {kPlacesFilm, "Park", kPark, ParkScene::scene},
    {kPlacesFilm, "Shop", kShop, ShopScene::scene},
    {kPlacesFilm, "Home", kHospital, WorkPlaceMapScene::scene},
    {kPlacesFilm, "Home", kEveningHome, HomeScene::scene},
};

constexpr int kPlayButtonTag = 126;

}  // namespace

Ref<Scene> AnimationIntroductionScene::scene(int num) {
    // With six rows, 0 to 5 pass and 6 is refused. This is the only range check; the later steps
    // index kPreviews with num_ directly.
    if (num < 0 || num >= std::ssize(kPreviews)) {
        log::error("there is no place preview %d", num);
        return nullptr;
    }
    const Ref<AnimationIntroductionScene> preview = create();
    if (preview) preview->setNum(num);
    return kb::sceneAround(preview);
}

void AnimationIntroductionScene::onEnter() {
    VXIAPScene::onEnter();
    QNADManager::showBanner(false, true, "");
    QNADManager::showMCAdStickee(false, "", 0);
    audio::setMusicVolume(0.8f);

    Skeleton* film = addChild(createTownSkeleton(kPreviews[num_].skeleton));
    // Without a film no completion would ever arrive, so the buttons are shown at once, or the
    // player could neither go on nor back.
    if (!film) return showButtons();
    film->setPosition(windowSize().center());
    film->setAnimation(0, kPreviews[num_].animation, false)->onComplete = [this](int, int) { showButtons(); };
}

void AnimationIntroductionScene::showButtons() {
    Sprite* header = addChild(Sprite::create("Images/restplace/ui/ui_smjm_dt.png"));
    header->setAnchor({0.5f, 1});
    header->setPosition(windowSize().at({0.5f, 1}));
    header->setOpacity(0);
    header->run(act::fadeIn(0.4f));

    Button* play = popUpButton("Images/restplace/ui/ui_smjm_jx_1.png", {0.9f, 0.94f}, 0.8f);
    play->setName("playButton");
    play->setTag(kPlayButtonTag);
    play->setOnClick([this](Widget* sender) { playCallback(sender); });

    // Close starts at 0.4 seconds and is full size at 0.8, just as play starts to grow.
    Button* close = popUpButton("Images/uicommon/ui_gb_3.png", {0.1f, 0.94f}, 0.4f);
    close->setName("closeButton");
    close->setOnClick([this] { closeCallback(); });

    // Play is full size at 0.8 + 0.4 = 1.2 seconds, so the request waits until both buttons have
    // settled.
    scheduleOnce("interstitial", 1.2f, [] { QNADManager::loadCB(kCBLocationAnimationIntroductionScene, 0, {}, {}); });
}

Button* AnimationIntroductionScene::popUpButton(const std::string& picture, Vec2 place, float delay) {
    Button* button = addChild(Button::create(picture));
    button->setPosition(windowSize().at(place));
    button->setScale(0.05f);
    button->run(act::sequence(act::delay(delay), act::eased(ease::backOut, act::scaleTo(0.4f, 1))));
    return button;
}

void AnimationIntroductionScene::playCallback(Widget* button) {
    JSBCommonFunctions::getInstance()->setMopubBanner(true);
    // The place opens only after a delay, and a second tap in that time must not start the opening
    // again.
    button->setTouchEnabled(false);
    QNADManager::willShowHBanner(kHbannerLocationPetIntroToLevel, "");
    progress().setEnterPlace(kPreviews[num_].place);
    scheduleOnce("openPlace", QNADManager::getHBannerButtonDelay(), [this] { openPlace(); });
}

void AnimationIntroductionScene::openPlace() {
    director().replaceScene(kPreviews[num_].open());
    // Only the morning home and the photo studio go on from here: their stage is set to 0 and
    // their mission is reported as begun.
    if (!kPreviews[num_].beginsMission) return;
    progress().setEnterStage(0);
    GameAnalyticsService::getInstance()->onMissionBegin(GAMissionTypeMainGame, progress().getCurrentMainGameID());
}

void AnimationIntroductionScene::closeCallback() {
    director().replaceScene(MapScene::scene());
}

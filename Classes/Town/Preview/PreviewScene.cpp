/*
 * Plays the intro film once and then goes to the map with its calendar already popped. The film's
 * end and the skip button both lead to goToMapScene, where leaving_ lets only the first of them
 * through. Entering may shrink and move the film that init centred, to make room for a native ad.
 */
#include "Town/Preview/PreviewScene.h"

#include "AppShell/AppShell.h"
#include "Toolkit/Toolkit.h"
#include "Town/Map/MapScene.h"
#include "Town/TownSkeleton.h"

using namespace engine;

REGISTER_DEV_SCENE(PreviewScene);

namespace {

constexpr float kSkipAppearsAfter = 4.4f;
constexpr float kSkipAnswersAfter = 0.8f;
constexpr Vec2 kSkipPlace(0.88f, 0.93f);
constexpr Size kNativeAdSize(280, 210);
constexpr float kNativeAdMargin = 20;
constexpr float kHeaderHeight = 50;

}  // namespace

Ref<Scene> PreviewScene::scene() {
    return kb::sceneAround(create());
}

bool PreviewScene::init() {
    if (!VXIAPScene::init()) return false;
    const Ref<Sprite> background = Sprite::create("Images/uicommon/animation_bg.jpg");
    const Ref<Skeleton> film = createTownSkeleton("Images/animation/Intro/intro");
    // Both are checked before anything is added, so a missing picture or film makes init fail as a
    // whole.
    if (!background || !film) return false;

    addChild(background)->setPosition(contentSize().center());
    kb::KBUIHelper::fixNodeWithContentMode(background, this, kb::KBUIHelper::ContentMode::AspectFill);
    film_ = addChild(film);
    film->setPosition(windowSize().center());
    film->setAnimation(0, "intro", false)->onComplete = [this](int, int) {
        QNADManager::loadCB(kCBLocationStartAnimation, 0, {}, {});
        goToMapScene();
    };
    scheduleOnce("showButton", kSkipAppearsAfter, [this] { showButton(); });
    return true;
}

void PreviewScene::onEnter() {
    VXIAPScene::onEnter();
    QNADManager::showBanner(false, true, "");
    QNADManager::showMCAdStickee(false, kStikeezLocationStartAnimation, 4);
    if (QNADManager::hasNativeAd(kNativeADLocationStartAnimation)) makeRoomForNativeAd();
}

void PreviewScene::onExit() {
    VXIAPScene::onExit();
    QNADManager::hideNativeAD();
}

void PreviewScene::makeRoomForNativeAd() {
    const Size ad = kNativeAdSize * sizeScale;
    const float margin = kNativeAdMargin * sizeScale;
    QNADManager::showNativeAD((contentSize().width - ad.width) / 2, margin, ad.width, ad.height,
                              kNativeADLocationStartAnimation, "");
    // With sizeScale 1 the ad and its margins take 210 + 40 = 250 from the bottom. In a window
    // 1000 high the header leaves 950, so the film is centred at 600.
    const float bottom = ad.height + 2 * margin;
    const float top = windowSize().height - kHeaderHeight * sizeScale;
    film_->setPosition(windowSize().width / 2, (bottom + top) / 2);
    film_->setScale(0.8f);
}

void PreviewScene::showButton() {
    Button* skip = addChild(Button::create("Images/uicommon/ui_skip_1.png"));
    skip->setName("skipButton");
    skip->setEnabled(false);
    // Keeps the normal look while the button is still disabled. It appears at 4.4 seconds and
    // answers from 5.2.
    skip->setBright(true);
    skip->setScale(0);
    skip->setPosition(windowSize().at(kSkipPlace));
    // The touch phase is not looked at, so the first touch event already leaves; leaving_ stops
    // those that follow.
    skip->setOnTouch([this](Widget*, TouchPhase) { goToMapScene(); });
    skip->run(act::sequence(act::scaleTo(0.3f, 1.2f), act::scaleTo(0.1f, 1)));
    scheduleOnce("useButton", kSkipAnswersAfter, [skip] { skip->setEnabled(true); });
}

void PreviewScene::goToMapScene() {
    if (std::exchange(leaving_, true)) return;
    const Ref<Scene> map = MapScene::scene();
    director().replaceScene(map);
    // Popped before the map is entered, so that the map finds it open and holds its guide back
    // until the calendar is closed.
    if (auto* layer = kb::rootOf<MapScene>(map)) layer->popCalendar();
}

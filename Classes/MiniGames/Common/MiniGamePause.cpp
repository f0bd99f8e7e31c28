/*
 * Builds the page shown over a paused game and carries out its three ways out, all through the
 * director's scene stack. Resuming pops this page, restarting also replaces the game beneath it,
 * and quitting removes both. Entering hides the banner ads, and leaving hides the native ad that
 * `init` showed.
 */
#include "MiniGames/Common/MiniGamePause.h"

#include "MiniGames/Common/Pieces.h"
#include "MiniGames/Common/Plate.h"
#include "MiniGames/Common/Reports.h"
#include "MiniGames/MiniGameService.h"

using namespace engine;
using namespace arcade;

Ref<Scene> MiniGamePause::scene(MiniGameService::SceneFactory ownGame) {
    const auto page = build<MiniGamePause>();
    // Set once the page is built, so `init` cannot use it; `Restart` reads it when pressed.
    page->ownGame_ = std::move(ownGame);
    return pageScene("gamebg.jpg", page);
}

bool MiniGamePause::init() {
    if (!MiniGameBaseLayer::init()) return false;
    gameId_ = miniGames().getGlobleGameId();
    const float barHeight = addTitleBar();

    const Plate plate("Pause");
    // Centres the plate in the space under the bar: a bar 100 high moves it down by 50.
    addChild(plate.root())->setPosition(windowSize().center() - Vec2(0, barHeight / 2));
    plate.showNativeAd(TrackMiniGamePauseNative);
    addButton(plate.base(), kRestartButton, share(plate.base(), 0.5f, 0.75f), [this] { Restart(); });
    addButton(plate.base(), kQuitButton, share(plate.base(), 0.5f, 0.25f), [this] { Quit(); });
    return true;
}

float MiniGamePause::addTitleBar() {
    Sprite* bar = addTopBar(addTopLayer(4), "gamebar1.png");
    Sprite* title = bar->addChild(picture("dbar.png"));
    title->setPosition(bar->contentSize().width / 2, 0.9f * title->contentSize().height);
    addPicture(title, "pause.png", title->contentSize().center());
    MenuItem* resume = addBarButton(bar, {"resume", "x1.png"}, 0, [this] { closePause(); });
    resume->setPositionY(0.85f * resume->contentSize().height);
    return bar->contentSize().height;
}

void MiniGamePause::onEnter() {
    hideBanner();
    QNAD::showMCAdStickee(false, 2);
}

void MiniGamePause::onExit() {
    QNADManager::hideNativeAD();
}

void MiniGamePause::closePause() {
    playButtonSound();
    const float delay = armTransitionBanner(kHbannerLocationMiniGameInnerBtn, TrackMiniGamePauseHBanner);
    scheduleOnce("closePage", delay, [] { director().popScene(); });
}

void MiniGamePause::Restart() {
    playButtonSound();
    // Popped first, so that `replaceScene` swaps the game and not this page. If no scene is made,
    // the old game stays.
    director().popScene();
    if (const auto game = ownGame_ ? ownGame_() : miniGames().createGameScene(gameId_)) director().replaceScene(game);
}

void MiniGamePause::Quit() {
    playButtonSound();
    reportMissionFailed("Quit");
    // Target mode drops its prop info and goes back to the root scene. Otherwise the first pop
    // removes this page and the second the game under it.
    if (miniGames().isTargetMode()) {
        miniGames().setPropInfo(nullptr);
        return director().popToRootScene();
    }
    director().popScene();
    director().popScene();
}

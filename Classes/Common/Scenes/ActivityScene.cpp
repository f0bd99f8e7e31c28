/*
 * Carries an activity from its opening to its way out, using the ActivityInfo that the derived
 * scene supplies. Entering sets up ads and music and wires the layout's buttons once; next, quit
 * and restart then end in a scene replacement. The handbook flag in the progress data decides both
 * whether the day is counted and where the player goes. The free functions do these steps without
 * needing an ActivityScene.
 */
#include "Common/Scenes/ActivityScene.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/CommonUILayer.h"
#include "Common/Layers/DisplayUILayer.h"
#include "Common/Scenes/HandBookScene.h"
#include "Progress/GameDataService.h"
#include "Toolkit/Dialogs/CommonExitNode.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace activity {

constexpr float kMusicVolume = 0.3f;

void settleIn(const std::string& sticker, int stickerPosition) {
    QNADManager::showBanner(true, true, "");
    JSBCommonFunctions::getInstance()->setMopubBanner(false);
    if (!sticker.empty()) QNADManager::showMCAdStickee(true, sticker, stickerPosition);
    audio::setMusicVolume(kMusicVolume);
}

void hideBanner() {
    QNADManager::showBanner(false, true, "");
}

void hideBannerPlainly() {
    QNAD::showAD(false, true, 0);
}

void reportCompleted() {
    GameAnalyticsService::getInstance()->onMissionCompleted(GAMissionTypeMainGame, progress().getCurrentMainGameID());
}

void reportQuit() {
    GameAnalyticsService::getInstance()->onMissionFailed(GAMissionTypeMainGame, progress().getCurrentMainGameID(),
                                                         "quit");
}

bool countForTheDay(const std::string& title, const std::function<void()>& advance) {
    // A replay from the handbook changes neither the entries nor the day.
    if (progress().isEnterFromHandBook()) return false;
    if (!title.empty()) HandBookService::getInstance()->unlock(title);
    if (advance) advance();
    return true;
}

void leaveFor(const SceneFactory& place) {
    // The handbook takes precedence over the given place; with neither, the running scene stays.
    if (progress().isEnterFromHandBook()) return director().replaceScene(HandBookScene::scene());
    if (place) director().replaceScene(place());
}

}  // namespace activity

void ActivityScene::onEnter() {
    VXIAPScene::onEnter();
    const ActivityInfo info = activityInfo();
    // Done on each entry, so the banner and the music volume are set again after a pushed scene
    // has gone.
    activity::settleIn(info.sticker, info.stickerPosition);
    // Later entries stop here, which keeps the buttons from being wired again and onFirstEntry
    // from running twice.
    if (!takeFirstEntry()) return onReturn();
    wireButtons();
    onFirstEntry();
}

void ActivityScene::wireButtons() {
    if (auto* bar = kb::expect<CommonUILayer>(findByName("CommonUILayer"))) {
        bar->getBackButton()->setOnClick([this] { backCallback(); });
    }
    // The rooms have overlays of another class under this name, which answer next and restart themselves.
    if (auto* display = dynamic_cast<DisplayUILayer*>(findByName("DisplayUILayer"))) {
        display->getNextButton()->setOnClick([this] { nextCallback(); });
        display->getRestartButton()->setOnClick([this] { retryCallback(); });
        display->getShareButton()->setOnClick([this](Widget* sender) { shareCallback(sender); });
    }
}

void ActivityScene::showDisplay(void (*hideBanner)()) {
    find<DisplayUILayer>("DisplayUILayer")->showDisplayLayer();
    setShown("CommonUILayer", false);
    hideBanner();
}

void ActivityScene::backCallback() {
    kb::playTouchSound();
    CommonExitNode::show(
        kNativeADLocationBack, [this] { restart(); }, [this] { quit(); });
    if (activityInfo().reportsQuitting) activity::reportQuit();
}

void ActivityScene::nextCallback() {
    kb::playTouchSound();
    // Reported before the day advances, since the report reads the current main game's ID from the
    // progress.
    activity::reportCompleted();
    goOnWithTheDay();
}

void ActivityScene::goOnWithTheDay() {
    const ActivityInfo info = activityInfo();
    const std::function<void()> advance = [this] { advanceDay(); };
    // When the advance has to wait, only the entry is unlocked here; the result remembers whether
    // the call below is still due.
    const bool dayGoesOn = activity::countForTheDay(info.title, info.advancesAfterLeaving ? nullptr : advance);
    // The scene left stays alive until the frame ends.
    activity::leaveFor(info.place);
    if (dayGoesOn && info.advancesAfterLeaving) advance();
}

void ActivityScene::retryCallback() {
    kb::playTouchSound();
    restart();
}

void ActivityScene::shareCallback(Widget* sender) {
    if (activityInfo().shareSounds) kb::playTouchSound();
    std::vector<Node*> nodes;
    // The order of the names is the order of the nodes handed to the picture.
    for (const std::string& name : activityInfo().sharedNodes) nodes.push_back(find(name));
    kb::KBUIHelper::shareNodes(nodes, contentSize(), sender);
}

void ActivityScene::restart() {
    director().replaceScene(activityInfo().restart());
}

void ActivityScene::quit() {
    const ActivityInfo info = activityInfo();
    // An empty title skips the unlocking, but onQuit still runs outside the handbook.
    activity::countForTheDay(info.quittingUnlocks ? info.title : "", [this] { onQuit(); });
    // Quitting falls back to the place of next when it has none of its own.
    activity::leaveFor(info.placeAfterQuitting ? info.placeAfterQuitting : info.place);
}

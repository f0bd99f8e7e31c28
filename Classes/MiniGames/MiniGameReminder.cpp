#include "MiniGames/MiniGameReminder.h"

#include "AppShell/Scenes/SceneRegistry.h"
#include "MiniGames/Common/MiniGameRecords.h"
#include "MiniGames/Common/Pieces.h"
#include "MiniGames/Common/Plate.h"
#include "MiniGames/Common/Reports.h"
#include "MiniGames/MiniGameData.h"
#include "MiniGames/MiniGameService.h"

using namespace engine;
using namespace arcade;

[[maybe_unused]] static const bool isInSceneRegistry = SceneRegistry::add(
    "MiniGameReminder", [] { return MiniGameReminder::scene(kFindDiffGame, false); }, "MiniGameMainPage");

namespace {

constexpr Color kCaptionColor(123, 21, 74);
constexpr Color kBestScoreColor(221, 0, 109);

}  // namespace

Ref<Scene> MiniGameReminder::scene(int gameId, bool targetMode, Ref<Node> guide) {
    miniGames().setGlobleGameId(gameId);
    const auto page = build<MiniGameReminder>();
    page->gameId_ = gameId;
    page->initReminderLayer(targetMode, guide);
    return pageScene("tsbg.jpg", page);
}

void MiniGameReminder::initReminderLayer(bool targetMode, const Ref<Node>& guide) {
    hideBanner();
    Layer* top = addTopLayer(4);
    addTitleBar(top);

    const Plate plate("Tips");
    top->addChild(plate.root())->setWorldPosition(windowSize().center());
    addPicture(plate.base(), format("remind%d.png", gameId_), share(plate.base(), 0.5f, 0.7f))->setScale(0.9f);
    if (!targetMode) addBestScore(plate.base());
    if (targetMode && guide) addChild(guide, 100);
    plate.showNativeAd(TrackMiniGameReminderNative);
}

void MiniGameReminder::addTitleBar(Node* top) {
    Sprite* bar = addTopBar(top, "bar1.png", 0, 5);
    const float middle = bar->contentSize().height / 2;
    Sprite* nameBar = bar->addChild(picture("gamenamebar.png"));
    nameBar->setPosition(nameBar->contentSize().width / 2, middle);
    addPicture(nameBar, format("name%d.png", gameId_), nameBar->contentSize().center());
    addBarButton(bar, {"start", "start.png"}, middle, [this] { closeReminder(); });
}

void MiniGameReminder::addBestScore(Node* plate) {
    Sprite* board = addPicture(plate, "ui_fst.png", share(plate, 0.5f, 0.23f));
    Label* caption = board->addChild(Label::create("HIGH SCORE：", "Helvetica-Bold", 25 * sizeScale));
    caption->setTextColor(kCaptionColor);
    caption->setScale(0.75f * board->contentSize().width / caption->contentSize().width);
    caption->setPosition(share(board, 0.55f, 0.75f));
    const int best = MiniGameRecords(gameId_).bestScore();
    Node* number = addNumber(board, "whiteNumber_", best, share(board, 0.5f, 0.25f), Align::Center);
    number->setName("best");
    number->setColor(kBestScoreColor);
}

void MiniGameReminder::closeReminder() {
    // An impatient second tap must not put the start off.
    if (isScheduled("closeScene")) return;
    playButtonSound();
    const float delay = armTransitionBanner(kHbannerLocationMiniGameInnerBtn, TrackMiniGameReminderHBanner);
    scheduleOnce("closeScene", delay, [this] { closeScene(); });
}

void MiniGameReminder::closeScene() {
    reportMissionBegun();
    QNADManager::hideNativeAD();
    if (const auto game = miniGames().createGameScene(gameId_)) return director().replaceScene(game);
    miniGames().setPropInfo(nullptr);
    director().popScene();
}

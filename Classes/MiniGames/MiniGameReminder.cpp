/*
 * Builds the tips page and leads from it into the game. The static scene() makes the game current,
 * builds the page and stacks it over a background, with the page's top layer as a sibling above
 * it. Only then does it fill both, because init() knows neither the game nor the mode. The start
 * button schedules closeScene(), which puts the game's scene in the place of this one, or pops
 * back when the game has none.
 */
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

// Nothing reads this constant; its initializer runs for the side effect of adding the page to the
// registry, with the find-difference game in free play as the example to open.
[[maybe_unused]] static const bool isInSceneRegistry = SceneRegistry::add(
    "MiniGameReminder", [] { return MiniGameReminder::scene(kFindDiffGame, false); }, "MiniGameMainPage");

namespace {

constexpr Color kCaptionColor(123, 21, 74);
constexpr Color kBestScoreColor(221, 0, 109);

}  // namespace

Ref<Scene> MiniGameReminder::scene(int gameId, bool targetMode, Ref<Node> guide) {
    // Set before the page is built, so the service names this game even when the build fails and
    // null is returned.
    miniGames().setGlobleGameId(gameId);
    const auto page = build<MiniGameReminder>();
    if (!page) return nullptr;
    page->gameId_ = gameId;
    const Ref<Scene> scene = Scene::create();
    scene->addChild(MiniGameBgLayer::layerWithFile(pathOf("tsbg.jpg")), 0);
    scene->addChild(page, 1);
    scene->addChild(page->top_, 4);
    // Must follow the id and the adding of the top layer: the pictures and the best score are
    // looked up by gameId_, and the plate is placed by world position inside that layer.
    page->initReminderLayer(targetMode, guide);
    return scene;
}

bool MiniGameReminder::init() {
    hideBanner();
    if (!MiniGameBaseLayer::init()) return false;
    // Held by the member alone until scene() adds it beside the page, so it is not a child of the
    // page and needs its own scaling.
    top_ = Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(top_.get(), kMiniGameSizeDevice);
    return true;
}

void MiniGameReminder::initReminderLayer(bool targetMode, const Ref<Node>& guide) {
    addTitleBar(top_.get());
    const Plate plate("Tips");
    top_->addChild(plate.root())->setWorldPosition(windowSize().center());
    if (!plate.hasNativeAd()) addStall();
    Sprite* rules = addPicture(plate.base(), format("remind%d.png", gameId_), share(plate.base(), 0.5f, 0.7f));
    rules->setScale(0.9f);
    rules->setName("rules");
    if (!targetMode) addBestScore(plate.base());
    // Without a guide an empty node takes its place, so addChild() is not handed null.
    if (targetMode) addChild(guide ? guide : Node::create(), 100);
    plate.showNativeAd(TrackMiniGameReminderNative);
}

/// Round the plate, and under the guide that the page may hold: the girl stands on its lawn and speaks below the rules.
/// The plate of a native ad lies elsewhere, and has none.
void MiniGameReminder::addStall() {
    Sprite* stall = addChild(picture("plate_stall.png"));
    stall->setScale(top_->scale());
    stall->setWorldPosition(windowSize().center());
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
    // Makes the caption three quarters as wide as the board, however wide the font renders it: on
    // a board of 200, a caption of 300 is scaled by 0.5 to 150.
    caption->setScale(0.75f * board->contentSize().width / caption->contentSize().width);
    caption->setPosition(share(board, 0.55f, 0.75f));
    const int best = MiniGameRecords(gameId_).bestScore();
    Node* number = addNumber(board, "whiteNumber_", best, share(board, 0.5f, 0.25f), Align::Center);
    number->setName("best");
    number->setColor(kBestScoreColor);
}

void MiniGameReminder::closeReminder() {
    playButtonSound();
    const float delay = armTransitionBanner(kHbannerLocationMiniGameInnerBtn, TrackMiniGameReminderHBanner);
    // An impatient second press sounds and arms the banner again, but the start that the first one set stands.
    if (!isScheduled("closeScene")) scheduleOnce("closeScene", delay, [this] { closeScene(); });
}

void MiniGameReminder::closeScene() {
    reportMissionBegun();
    QNADManager::hideNativeAD();
    // Replaced, not pushed: the game takes this page's place on the stack, so popping the game
    // leads to whatever lay under the tips.
    if (const auto game = miniGames().createGameScene(gameId_)) return director().replaceScene(game);
    // With no game to play, a pending request is dropped without its callback being called, which
    // returns the arcade to free play.
    miniGames().setPropInfo(nullptr);
    director().popScene();
}

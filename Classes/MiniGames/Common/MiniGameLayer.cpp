/*
 * Takes a game from its scene to its result page. `sceneOf` builds everything and adds the start
 * overlay, whose `goStart` sets the game playing. Until then `update` returns at once, so the
 * clock stands still. Once the target is reached or the game finishes, `endGame` puts up the
 * banner that later calls `ToResult`.
 */
#include "MiniGames/Common/MiniGameLayer.h"

#include "MiniGames/Common/MiniGameRecords.h"
#include "MiniGames/Common/Reports.h"
#include "MiniGames/Result/MiniGameResult.h"

using namespace engine;

// Opened by name, the game sets the current id itself, since the pause page restarts by that id.
bool MiniGameLayer::registerGame(int id, const char* name, MiniGameService::SceneFactory scene) {
    miniGames().addGame(id, scene);
    return SceneRegistry::add(name, [id, scene] {
        miniGames().setGlobleGameId(id);
        return scene();
    });
}

// Reads `rules_` because the parameter has been moved from; `rules_` must stay declared before
// `frameLimit_`.
MiniGameLayer::MiniGameLayer(Rules rules) : rules_(std::move(rules)), frameLimit_(rules_.seconds * kFramesPerSecond) {
    gameBean_ = MiniGameData::getInstance()->getMiniGameByID(rules_.id);
}

Ref<Scene> MiniGameLayer::sceneOf(const Ref<MiniGameLayer>& game) {
    if (!game->init()) return nullptr;
    const Rules& rules = game->rules_;
    const Ref<Scene> scene = arcade::pageScene(rules.background, game);
    game->topBar_ = scene->addChild(MiniGameCommomBgLayer::creatUILayer(rules.seconds > 0, rules.seconds), kTopBarZ);
    // Clears an earlier game's success, which would otherwise set off the streamers of
    // `MiniGameGameOver`.
    miniGames().setReachTarger(false);
    game->setUp();
    game->addStartOverlay();
    game->scheduleUpdate();
    return scene;
}

void MiniGameLayer::addStartOverlay() {
    if (rules_.start == Start::AtOnce) return goStart();
    if (rules_.start == Start::CountDown) return initCountDownLayer(this);
    parent()->addChild(MiniGameTapLayer::scene(this), kOverlayZ);
}

void MiniGameLayer::onEnter() {
    arcade::showGameBanner();
    if (rules_.hidesStickerAd) QNAD::showMCAdStickee(false, 0);
}

void MiniGameLayer::update(float) {
    if (!isPlaying()) return;
    tickClock();
    const bool ends = hasReachedTarget() || isFinished();
    if (ends) endGame();
    if (!ends || rules_.playsItsLastFrame) playFrame();
}

void MiniGameLayer::tickClock() {
    ++frames_;
    topBar_->getScoreAndTimer(secondsLeft(), score_);
}

void MiniGameLayer::endGame() {
    // Swapping the state first lets a second call leave without adding another banner.
    if (std::exchange(state_, State::Over) == State::Over) return;
    // A finger that went down while the game was on would otherwise still press a button once it lets go.
    director().input().touchCancelled();
    parent()->addChild(MiniGameGameOver::scene(this), kOverlayZ);
}

void MiniGameLayer::ToResult() {
    MiniGameRecords records(rules_.id);
    // Offered before the best is read: with a best of 30, a score of 42 shows 42 as both.
    records.offerScore(score_);
    parent()->addChild(MiniGameResult::scene(score_, reward(), records.bestScore()), kOverlayZ);
}

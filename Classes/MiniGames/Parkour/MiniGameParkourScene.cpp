/*
 * Plays the race as an arcade layer. The world reports coins and the end of the run through its
 * listener, while update copies the score and the level into the top bar. The top bar and the
 * later pages are added to this layer's parent, so scene puts the layer into its scene before it
 * calls addTopBar. When a run ends, GameOver follows after a delay, and ToResult records the score
 * and opens the result page.
 */
#include "MiniGames/Parkour/MiniGameParkourScene.h"

#include "AppShell/AppShell.h"
#include "Common/Scenes/ActivityScene.h"
#include "MiniGames/Common/MiniGameRecords.h"
#include "MiniGames/MiniGameData.h"
#include "MiniGames/MiniGameService.h"
#include "MiniGames/Parkour/MiniHeroSprite.h"
#include "MiniGames/Result/MiniGameResult.h"

using namespace engine;

REGISTER_DEV_SCENE(MiniGameParkourScene);

namespace {

constexpr int kTopBarZ = 9;
// Seconds from the end of the run to the game-over page.
constexpr float kBannerDelay = 3;
constexpr float kLevelShift = 5;

}  // namespace

Ref<Scene> MiniGameParkourScene::scene() {
    const Ref<Scene> scene = Scene::create();
    if (const Ref<MiniGameParkourScene> race = build<MiniGameParkourScene>()) {
        // The top bar needs the parent that addChild gives the race.
        scene->addChild(race)->addTopBar();
        race->initCountDownLayer(race.get());
    }
    return scene;
}

bool MiniGameParkourScene::init() {
    const RaceWorld::Listener listener = {
        .onCoin = [this] { ++score_; },
        .onOver = [this] { scheduleOnce("GameOver", kBannerDelay, [this] { GameOver(); }); },
    };
    const Ref<RaceWorld> world = build<RaceWorld>(build<MiniHeroSprite>(), listener);
    if (!world) return false;
    world_ = addChild(world);
    // The shared pages would otherwise book this play, and celebrate it, as the game played before.
    miniGames().setGlobleGameId(kParkourGame);
    miniGames().setReachTarger(false);
    scheduleUpdate();
    return MiniGameBaseLayer::init();
}

void MiniGameParkourScene::onEnter() {
    activity::settleIn(kStikeezLocationParkourScene);
}

/// The level takes the clock's place.
void MiniGameParkourScene::addTopBar() {
    topBar_ = parent()->addChild(MiniGameCommomBgLayer::creatUILayer(true, 0), kTopBarZ);
    topBar_->setOwnGame(MiniGameParkourScene::scene);
    topBar_->getClock()->setVisible(false);
    topBar_->getLevel()->setVisible(true);
    for (Node* part : std::initializer_list<Node*>{topBar_->getLevel(), topBar_->getTimeLable()}) {
        part->setPositionX(part->position().x + kLevelShift * sizeScale);
    }
}

void MiniGameParkourScene::update(float) {
    // The top bar is filled only once the race has left its waiting state, so addTopBar must have
    // run before goStart.
    if (world_->state() == RaceWorld::State::Waiting) return;
    // Before the first landscape the count is 0, which shows as level 1.
    topBar_->getScoreAndTimer(std::max(world_->landscapeCount(), 1), score_);
}

void MiniGameParkourScene::GameOver() {
    parent()->addChild(MiniGameGameOver::scene(this), kOverlayZ);
}

void MiniGameParkourScene::ToResult() {
    MiniGameRecords records(kParkourGame);
    // Offered before the best score is read, so that the result page can take this run into
    // account.
    records.offerScore(score_);
    parent()->addChild(MiniGameResult::scene(score_, 0, records.bestScore()), kOverlayZ);
}

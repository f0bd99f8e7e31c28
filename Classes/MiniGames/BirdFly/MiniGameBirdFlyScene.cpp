/*
 * Joins the bird's layer and the scenery to the rules of a timed mini-game. While the game waits,
 * only the bird is moved; during play each frame moves the level and the scenery, then updates
 * score and clock or ends the game. What the bird takes comes back through collect() as seconds.
 */
#include "MiniGames/BirdFly/MiniGameBirdFlyScene.h"

#include "MiniGames/Common/Follow.h"

using namespace engine;
using namespace arcade;

REGISTER_MINI_GAME(kBirdFlyGame, MiniGameBirdFlyScene);

MiniGameBirdFlyScene::MiniGameBirdFlyScene()
    : MiniGameLayer({.id = kBirdFlyGame,
                     .background = MiniGameUtil::getBirdFlyPath("beijing.png"),
                     .seconds = 20,
                     .start = Start::Tap,
                     .hidesStickerAd = true}) {}

Ref<Scene> MiniGameBirdFlyScene::scene() {
    return sceneOf(make<MiniGameBirdFlyScene>());
}

void MiniGameBirdFlyScene::setUp() {
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    scenery_ = addChild(make<BirdFlyScenery>());
    level_ = addChild(BirdFlyGameLayer::createLevel([this](const BirdFlyElement& element) { collect(element); }), 2);
    // Both layers must exist by now, as the follower is given them and the bird.
    follow(level_, {.hero = &level_->bird(),
                    .focus = {0.25f, 0.5f},
                    .world = BirdFlyGameLayer::worldSize(),
                    .distance = {scenery_}});
}

void MiniGameBirdFlyScene::goStart() {
    MiniGameLayer::goStart();
    level_->start();
}

void MiniGameBirdFlyScene::update(float) {
    if (state() == State::Waiting) level_->bird().YSpeedUpdate();
    if (isPlaying()) playFrame();
}

void MiniGameBirdFlyScene::playFrame() {
    level_->playFrame();
    scenery_->CloudAndGrassProcess();
    level_->bird().hasFallenOut() ? endGame() : GameTimeUpdate();
}

void MiniGameBirdFlyScene::GameTimeUpdate() {
    // Whole tens count: 1234 units make 123, so 246 points, or 123 with high-retina images.
    const int pointsPerTenUnits = MiniGameUtil::shouldShowHighRetinaImages() ? 1 : 2;
    setScore(static_cast<int>(level_->distance() / 10) * pointsPerTenUnits);
    tickClock();
    if (hasReachedTarget() || isTimeUp()) level_->loseControl();
}

void MiniGameBirdFlyScene::collect(const BirdFlyElement& element) {
    // A black balloon brings -3, so this can also shorten the time.
    addSeconds(element.traits().seconds);
    addPicture(this, MiniGameUtil::getBirdFlyPath(element.traits().popUp), toLocal(element.worldPosition()), 2)
        ->run(riseAndFade(dynamicValue(60), 0.3f, 0.3f));
}

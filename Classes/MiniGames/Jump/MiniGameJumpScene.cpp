/*
 * Joins the level, its scrolling scenery and the score into one game. A tap marks the jumper as
 * started, its next landing launches it, and from then on frames go through the base class's
 * update instead of straight to playFrame().
 */
#include "MiniGames/Jump/MiniGameJumpScene.h"

#include "MiniGames/Common/Follow.h"
#include "MiniGames/Common/GameParts.h"

using namespace engine;
using namespace arcade;

REGISTER_MINI_GAME(kJumpGame, MiniGameJumpScene);

namespace {

constexpr int kScreensHigh = 100;
constexpr float kPointsPerUnit = 2;

}  // namespace

MiniGameJumpScene::MiniGameJumpScene()
    : MiniGameLayer({.id = kJumpGame, .start = Start::Tap, .hidesStickerAd = true}) {}

Ref<Scene> MiniGameJumpScene::scene() {
    return sceneOf(make<MiniGameJumpScene>());
}

void MiniGameJumpScene::setUp() {
    const Size world(kMiniGameSizeDevice.width, kScreensHigh * kMiniGameSizeDevice.height);
    Sprite* sky = addScenery(this, MiniGameUtil::getJumpPath("bj1.png"), -1);
    // The sky's rectangle is as tall as the whole world, 100 screens, while the meadow fills one
    // screen.
    sky->setTextureRect({0, 0, sky->contentSize().width, world.height});
    Sprite* meadow = addScenery(this, MiniGameUtil::getJumpPath("bj3.png"), -1);
    meadow->setContentSize(kMiniGameSizeDevice);
    level_ = addChild(JumpGameLayer::createLevel(), 1);
    // The level must exist by now, since the camera takes the address of its jumper.
    follow(level_, {.hero = &level_->jumper(), .focus = {0.5f, 0.4f}, .world = world, .distance = {sky, meadow}});
}

void MiniGameJumpScene::goStart() {
    MiniGameLayer::goStart();
    level_->jumper().start();
}

/// The hops before the launch already count, but the top bar does not show them.
void MiniGameJumpScene::update(float seconds) {
    level_->jumper().isLaunched() ? MiniGameLayer::update(seconds) : playFrame();
}

void MiniGameJumpScene::playFrame() {
    level_->playFrame();
    // Dividing by dynamicValue(1) takes the screen's scale out, so a height of 300 design units is
    // 600 points on any device. The maximum keeps the score from dropping with the jumper.
    setScore(std::max<int>(score(), level_->jumper().position().y * kPointsPerUnit / dynamicValue(1)));
}

bool MiniGameJumpScene::isFinished() const {
    return level_->jumper().comfirmGameOver();
}

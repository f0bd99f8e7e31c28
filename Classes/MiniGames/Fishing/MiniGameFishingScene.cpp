/*
 * Runs a sea where fish and shells drift until the hook takes them, then fly to the boat and
 * score. playFrame ticks the waits, moves the hook and adds shells and bubbles, while update moves
 * the catches, offers them the hook and retires those that landed or left. A retired fish is
 * replaced at once, and a retired shell frees a place for a later one. catches_ and hook_ are
 * shared by both paths.
 */
#include "MiniGames/Fishing/MiniGameFishingScene.h"

#include "MiniGames/Common/GameParts.h"

using namespace engine;
using namespace arcade;

REGISTER_MINI_GAME(kFishingGame, MiniGameFishingScene);

namespace {

constexpr auto path = MiniGameUtil::getFishingPath;
constexpr int kFishInTheSea = 5;
constexpr int kMostShells = 2;
constexpr int kHookZ = 1;
constexpr int kCatchZ = 2;
constexpr int kFrontZ = 10;

}  // namespace

// Ticks go on below zero, so a wait that is over stays so until somebody asks. A wait of 300
// frames is over after tick 300 with OnItsLastFrame, and after tick 301 with AfterIt.
bool MiniGameFishingScene::Wait::restartIfOver() {
    if (framesLeft_ > (ends_ == Ends::OnItsLastFrame ? 0 : -1)) return false;
    restart();
    return true;
}

MiniGameFishingScene::MiniGameFishingScene()
    : MiniGameLayer({.id = kFishingGame, .seconds = 30, .hidesStickerAd = true, .playsItsLastFrame = true}) {}

Ref<Scene> MiniGameFishingScene::scene() {
    return sceneOf(make<MiniGameFishingScene>());
}

void MiniGameFishingScene::setUp() {
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    const bool isTallPhone = windowSize().height > 960 && !MiniGameUtil::isIpad();
    // Has to be set before the sky and the boat are added, as both are placed by it.
    seaLine_ = kMiniGameSizeDevice.height - dynamicValue(isTallPhone ? 120 : 150);
    addSeaAndSky();
    addBoat();
    setTouchEnabled(true);
}

void MiniGameFishingScene::addSeaAndSky() {
    Sprite* sea = addScenery(this, path("sea.jpg"));
    Sprite* sky = addScenery(this, path("bg.jpg"));
    sky->setPositionY(seaLine_);
    for (Sprite* half : {sea, sky}) half->setScaleX(kMiniGameSizeDevice.width / sea->contentSize().width);
}

void MiniGameFishingScene::addBoat() {
    Sprite* boat = addScenery(this, path("chuan.png"));
    const Vec2 bow(kMiniGameSizeDevice.width / 2, seaLine_);
    boat->setPosition(bow - share(boat, 0, 0.2f));
    const Vec2 rodTip = bow + share(boat, 0, 0.63f) + Vec2(dynamicValue(2), 0);
    // The basket is measured from the boat's position, so the boat must be in place by now.
    flight_ = {.lift = rodTip + designPoint(-0.1f, 0.1f), .basket = boat->position() + share(boat, 0.4f, 0.2f)};
    hook_ = addChild(make<FishHook>(rodTip), kHookZ);
}

void MiniGameFishingScene::goStart() {
    MiniGameLayer::goStart();
    for (int fish = 0; fish < kFishInTheSea; ++fish) addOneFishToScene();
}

bool MiniGameFishingScene::onTouchBegan(const Touch&) {
    hook_->shoot();
    return true;
}

/// The fish swim on behind the game-over banner.
void MiniGameFishingScene::update(float seconds) {
    MiniGameLayer::update(seconds);
    moveCatches();
    // In play the sound is stopped by reelIn(). This stops its repeating timer when play ends with
    // a catch still on the hook.
    if (!isPlaying()) hook_->stopSoundLagan();
}

void MiniGameFishingScene::playFrame() {
    restartReelSoundAfterPause();
    for (Wait* wait : {&specialWait_, &shellWait_, &bubbleWait_}) wait->tick();
    hook_->fishHookUpdate();
    addShelleToScene();
    addBubbleToScene();
}

/// The game has one more frame between the pause button and the pause page; only the one after that is the return.
void MiniGameFishingScene::restartReelSoundAfterPause() {
    // On the first paused frame pauseSeen_ is still false, so it is set and nothing else happens.
    // On the second it is true, and the code below goes on and clears both flags for the next
    // pause.
    if (!topBar()->isPaused() || !std::exchange(pauseSeen_, true)) return;
    if (hook_->holdsCatch()) hook_->playSoundLagan();
    topBar()->setPaused(false);
    pauseSeen_ = false;
}

void MiniGameFishingScene::addOneFishToScene() {
    FishTag* fish = addChild(make<FishTag>(seaLine_), kCatchZ);
    // The wait is asked just when a fish is added, so a special fish appears with the first
    // newcomer after the wait is over.
    if (specialWait_.restartIfOver()) fish->makeSpecial();
    catches_.push_back(fish);
}

void MiniGameFishingScene::addShelleToScene() {
    // The count is tested first, so that a finished wait isn't used up while two shells are out;
    // the next shell then comes as soon as one has gone.
    if (shells_ == kMostShells || !shellWait_.restartIfOver()) return;
    catches_.push_back(addChild(make<ShellTag>(), kCatchZ));
    ++shells_;
}

void MiniGameFishingScene::addBubbleToScene() {
    if (!bubbleWait_.restartIfOver()) return;
    for (int count = createRandomInt(1, 4); count > 0; --count) addChild(make<BubbleTag>(seaLine_), kFrontZ);
}

void MiniGameFishingScene::moveCatches() {
    // Loops over a copy because retire() adds fish to catches_. The copy's references also keep a
    // removed catch alive while retire() still reads its state and points.
    for (const auto& thing : std::vector(catches_)) {
        thing->playFrame(*hook_, flight_);
        offerHook(*thing);
        if (thing->state() == Catch::State::Landed || thing->state() == Catch::State::Gone) retire(*thing);
    }
    forgetRemoved(catches_);
}

void MiniGameFishingScene::offerHook(Catch& thing) {
    if (!thing.tryToBite(*hook_, isPlaying()) || thing.bonusSeconds() == 0) return;
    addSeconds(thing.bonusSeconds());
    showBonus("j5s.png", thing.position(), 60);
}

void MiniGameFishingScene::retire(Catch& thing) {
    thing.removeFromParent();
    if (dynamic_cast<FishTag*>(&thing)) {
        addOneFishToScene();
    } else {
        // Whatever isn't a fish counts as a shell here, so a third kind of catch would need its
        // own branch.
        --shells_;
    }
    if (thing.state() != Catch::State::Landed) return;
    addScore(thing.points());
    showBonus(format("j%d.png", thing.points()), flight_.basket, 50);
    audio::playEffect(kPopSound);
}

void MiniGameFishingScene::showBonus(const std::string& file, Vec2 at, float rise) {
    addPicture(this, path(file), at, kFrontZ)->run(riseAndFade(rise, 0.5f, 0.5f));
}

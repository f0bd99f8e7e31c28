/*
 * Runs the staircase as a queue of steps with the runner's place in it kept as an index. A button
 * starts a jump, which locks the buttons, advances the index and, after the first jump, slides the
 * stairs while the runner hops on the spot. When the runner's frames end, land() unlocks the
 * buttons and either scores and drops old steps or sets off the bomb. The explosion is then
 * counted in frames by hitBombProcess() until the game ends.
 */
#include "MiniGames/JumpLadder/MiniGameJumpLadderScene.h"

#include "MiniGames/Common/GameParts.h"

using namespace engine;
using namespace arcade;

REGISTER_MINI_GAME(kJumpLadderGame, MiniGameJumpLadderScene);

namespace {

using Load = LadderProp::Load;

constexpr auto path = MiniGameUtil::getGetJumpLadderPath;
// The runner begins on the first, empty step. Even a first jump of two leaves three steps ahead,
// and later jumps add as many steps as they use, so the landing index stays within the queue.
constexpr Load kFirstSteps[] = {Load::Nothing, Load::Treat, Load::Treat, Load::Treat, Load::Treat, Load::Bomb};
/// In percent, by the number of steps since the last bomb; the last holds from there on.
constexpr int kBombChances[] = {0, 0, 20, 30, 30, 30, 50};
constexpr Vec2 kFirstSkyProps[] = {{123, 342}, {262, 396}};
constexpr int kSkyProps = 6;
constexpr float kJumpSeconds = 0.2f;
constexpr int kFramesAfterBomb = 18;

// Two steps are (124, 88) design units. Fractions serve for the height of a jump's arc, such as
// 1.5 steps for a first jump of one.
Vec2 upTheStairs(float steps) {
    return Vec2(62, 44) * dynamicValue(steps);
}

bool hasScrolledAway(const Node* node) {
    return node->position().x < -node->contentSize().width;
}

}  // namespace

MiniGameJumpLadderScene::MiniGameJumpLadderScene()
    : MiniGameLayer({.id = kJumpLadderGame, .background = path("beijing.png"), .seconds = 20, .hidesStickerAd = true}) {
}

Ref<Scene> MiniGameJumpLadderScene::scene() {
    return sceneOf(make<MiniGameJumpLadderScene>());
}

void MiniGameJumpLadderScene::setUp() {
    midGround_ = addScenery(this, path("zhongjing.png"), -1);
    stage_ = addTopLayer(1);
    // The stage must be there first, because the sky props, the steps and the runner become its
    // children.
    initDaojuBeijing();
    InitPropArray();
    addButtons();
}

void MiniGameJumpLadderScene::initDaojuBeijing() {
    for (const Vec2 place : kFirstSkyProps) addSkyProp()->setPosition(place * dynamicValue(1));
}

Sprite* MiniGameJumpLadderScene::addSkyProp() {
    const std::string file = path(format("beidaoju%d.png", 1 + Random::below(kSkyProps)));
    return skyProps_.emplace_back(stage_->addChild(picture(file)));
}

void MiniGameJumpLadderScene::InitPropArray() {
    for (const Load load : kFirstSteps) addStep(load);
    runner_ = addPicture(stage_, path("ren1.png"), steps_.front()->position(), 2);
    runner_->setName("runner");
    runner_->setAnchor({0.6f, 0});
}

void MiniGameJumpLadderScene::addStep(Load load) {
    LadderProp* step = stage_->addChild(make<LadderProp>(load), 1);
    // Later steps are placed from the last one's current position, so a new step joins the stairs
    // correctly wherever they have slid to.
    step->setPosition(steps_.empty() ? share(step, 0.6f, 0) + designPoint(0, 0.3f)
                                     : steps_.back()->position() + upTheStairs(1));
    steps_.push_back(step);
    stepsSinceBomb_ = load == Load::Bomb ? 0 : stepsSinceBomb_ + 1;
}

void MiniGameJumpLadderScene::addButtons() {
    buttons_ = {
        button({"oneStep", "MiniGames/JumpLadder/anniu3.png", "MiniGames/JumpLadder/anniu4.png"},
               [this] { oneGridItemClick(); }),
        button({"twoSteps", "MiniGames/JumpLadder/anniu1.png", "MiniGames/JumpLadder/anniu2.png"},
               [this] { twoGridItemClick(); }),
    };
    Menu* menu = addChild(Menu::create(buttons_), 3);
    menu->setPosition(designPoint(0.5f, 0.15f));
    menu->arrangeInRow(dynamicValue(10));
}

void MiniGameJumpLadderScene::enableButtons(bool enabled) {
    for (const auto& button : buttons_) button->setEnabled(enabled);
}

/// The first jump takes the runner to its place on the screen; after that the stairs come to the runner.
void MiniGameJumpLadderScene::jump(int steps) {
    // land() enables the buttons even on a bomb, so this flag is what stops further jumps during
    // the explosion.
    if (isBlownUp_) return;
    // The slide lasts as long as the jump. Without the lock, a second tap could start another
    // slide before the steps are in place.
    enableButtons(false);
    audio::playEffect(kWellDoneSound);
    // The index moves at take-off and land() reads it, so it already names the target step during
    // the flight.
    runnerStep_ += steps;
    if (std::exchange(isFirstJump_, false)) {
        runner_->run(act::jumpBy(kJumpSeconds, upTheStairs(steps), upTheStairs(steps + 0.5f).y));
    } else {
        runner_->run(act::jumpBy(kJumpSeconds, {}, upTheStairs(steps + 1).y));
        moveBg(steps);
    }
    // Four pictures of 0.05 seconds fill the 0.2 seconds of the jump, and the landing follows
    // them.
    runner_->run(act::sequence(flipThrough(path("ren%d.png"), {1, 2, 3, 4}, kJumpSeconds / 4),
                               act::call([this, steps] { land(steps); })));
}

void MiniGameJumpLadderScene::moveBg(int steps) {
    const Action slide = act::moveBy(kJumpSeconds, -upTheStairs(steps));
    if (midGround_ && hasScrolledAway(midGround_)) std::exchange(midGround_, nullptr)->removeFromParent();
    if (midGround_) midGround_->run(slide);
    updateBeiJingDaoju();
    for (Sprite* prop : skyProps_) prop->run(slide);
    ChangePropArray(steps, slide);
}

void MiniGameJumpLadderScene::ChangePropArray(int newSteps, const Action& slide) {
    // New steps must be added before the slide starts, so that they move along with the old ones
    // and keep their distance.
    for (int added = 0; added < newSteps; ++added) addPropActor();
    for (LadderProp* step : steps_) step->run(slide);
}

void MiniGameJumpLadderScene::updateBeiJingDaoju() {
    // The props slide together and new ones join at the back, so the front one leaves first. It is
    // replaced at once, which keeps two in the queue and front() valid.
    if (!hasScrolledAway(skyProps_.front())) return;
    skyProps_.front()->removeFromParent();
    skyProps_.pop_front();
    Sprite* prop = addSkyProp();
    const Vec2 scatter(createRandomInt(-9, 9), createRandomInt(-3, 3));
    prop->setPosition(designPoint(1, 1) + share(prop, 0.5f, 1) + scatter);
}

void MiniGameJumpLadderScene::addPropActor() {
    // Right after a bomb the chance is 0 for two steps, so two bombs have at least two treats
    // between them and one of the two jumps always avoids a bomb. Nine steps without a bomb use
    // the last entry, 50 percent.
    const int chance = kBombChances[std::min<int>(stepsSinceBomb_, std::size(kBombChances) - 1)];
    addStep(Random::below(100) < chance ? Load::Bomb : Load::Treat);
}

void MiniGameJumpLadderScene::land(int steps) {
    runner_->setTexture(path("ren1.png"));
    enableButtons(true);
    if (steps_[runnerStep_]->isBomb()) return propBombRunAction();
    addScore(steps);
    steps_[runnerStep_]->propFadeOut();
    for (int passed = 0; passed < steps; ++passed) dropPassedStep();
}

void MiniGameJumpLadderScene::dropPassedStep() {
    if (steps_.front()->position().x >= 0) return;
    steps_.front()->removeFromParent();
    steps_.pop_front();
    // Indices shift down when the front goes: a runner on index 3 is on index 2 after one drop,
    // still on the same step.
    --runnerStep_;
}

void MiniGameJumpLadderScene::propBombRunAction() {
    isBlownUp_ = true;
    steps_[runnerStep_]->setVisible(false);
    addPicture(stage_, path("baozha_1.png"), runner_->position(), 3)
        ->run(flipThrough(path("baozha_%d.png"), {1, 2, 3}, 0.1f));
    audio::playEffect(kBoomSound);
}

void MiniGameJumpLadderScene::hitBombProcess() {
    // The counter goes on rising, and testing for equality makes endGame() run just once, on the
    // 18th frame.
    if (isBlownUp_ && ++bombFrames_ == kFramesAfterBomb) endGame();
}

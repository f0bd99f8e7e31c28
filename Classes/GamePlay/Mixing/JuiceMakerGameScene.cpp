/*
 * Runs the juice task as a chain in which each step arms the next: the enter animation frees the
 * fruits, the third right fruit frees the lid, the shut lid leads to the switch, and the juicer's
 * timelines bring the jug forward and end the task. The scene moves fruits and lid itself, while
 * `JuicerNode` plays the machine and calls back through `JuicerDelegate`. `recipe_` decides which
 * fruits count, and `dragging_` keeps the idle finger away during a drag.
 */
#include "GamePlay/Mixing/JuiceMakerGameScene.h"

#include "GamePlay/Handling.h"
#include "Toolkit/Toolkit.h"
#include "Town/WakeUp/WakeUpScene.h"

using namespace engine;

REGISTER_MINI_SCENE(JuiceMakerGameScene);

namespace {

constexpr int kFruitCount = 6;
/// The last fruit on the table is never asked for.
constexpr int kRecipeFruitCount = 5;
constexpr float kFruitScaleOnTable = 0.45f;

// In the space of the juicer's body.
constexpr float kThrowHeight = 423;
constexpr float kJugFloor = 150;
constexpr float kHeapStep = 27.3f;
constexpr float kCoverSnapDistance = 75;

constexpr float kGuideDelay = 2;
constexpr float kGuideAboveCup = 75;

}  // namespace

void JuiceMakerGameScene::setUp() {
    fitBackground("bg");
    juicer_ = find<JuicerNode>("juicer");
    juicer_->setDelegate(this);
    body_ = juicer_->childByName("juicer");
    find("upNode")->setZOrder(2);
    find("zorder1")->setZOrder(2);
    find("cover")->setZOrder(1);
    showRecipe();
    play("enterAnimation", [this] { armFruits(); });
    find<Widget>("bottomPanel")->setTouchEnabled(false);
    guides()->setZOrder(3);
    wireTopBar(BackSound::Touch);
}

void JuiceMakerGameScene::play(const std::string& animation, std::function<void()> then) {
    playAnimation(animation, std::move(then))->setEventCallback([this](const std::string& event) {
        zoomTable(event, {find("table"), find("bg")});
    });
}

void JuiceMakerGameScene::showRecipe() {
    recipe_.draw(kRecipeFruitCount);
    for (int place = 0; place < Recipe::kLength; ++place) {
        kb::find<Sprite>(find(format("plate%d", place + 1)), "fruit")
            ->setTexture(format("Images/gameplay/game/gz/gz_juice_%d.png", recipe_[place]));
    }
}

void JuiceMakerGameScene::armFruits() {
    for (int number = 1; number <= kFruitCount; ++number) {
        Node* fruit = kb::find(find(format("clickNode%d", number)), "fruit");
        // As a direct child of the scene the fruit can be found again by its tag. `throwIn` later
        // moves it under the juicer's body, so `childByTag` then finds only fruits still on the
        // table.
        handling::handOver(fruit, this);
        fruit->setTag(number);
        fruit->setScale(kFruitScaleOnTable);
        armFruit(fruit);
    }
    // Unlike the other scenes' fingers, this one comes as soon as its countdown is down to 0.
    startIdleGuide(kGuideDelay, kb::IdleGuide::Ends::AtZero);
}

void JuiceMakerGameScene::armFruit(Node* fruit) {
    handling::listenOn(
        fruit,
        [this, fruit] {
            // A glide home may still be running from the last release; it has to stop before the
            // position is read and the finger takes over.
            handling::stopGliding(fruit);
            fruitHome_ = fruit->position();
            fruit->setZOrder(1);
            dragBegan();
            audio::playEffect("sound/touch.mp3");
        },
        [this, fruit](const Touch& touch) { moveFruit(fruit, touch); },
        [this, fruit] {
            dragEnded();
            handling::glide(fruit, fruitHome_, [fruit] { fruit->setZOrder(0); });
            audio::playEffect("sound/sub_button.mp3");
        });
}

void JuiceMakerGameScene::moveFruit(Node* fruit, const Touch& touch) {
    handling::follow(fruit, touch);
    if (!find("gz_zzj_4_2")->containsWorldPoint(fruit->worldPosition())) return;
    const std::optional<int> place = recipe_.add(fruit->tag());
    // A fruit that the recipe does not take stays on the finger, and its release glides it home.
    if (!place) return;
    find(format("plate%d", *place + 1))->setOpacity(kTickedOffOpacity);
    // `throwIn` takes the listeners away, so no release will call `dragEnded`. Without this reset
    // the finger would stay hidden until another drag ended.
    dragging_ = false;
    idleGuide_.armFor(kGuideDelay);
    throwIn(fruit);
    if (!recipe_.firstMissing()) armCover();
}

void JuiceMakerGameScene::throwIn(Node* fruit) {
    // Each fruit rests one step higher than the last: a count of 1 gives 150 + 27.3 = 177.3, a
    // count of 3 gives 150 + 81.9 = 231.9, each then multiplied by `sizeScale`.
    const float restHeight = kJugFloor + recipe_.addedCount() * kHeapStep;
    fruit->removeListeners();
    handling::handOver(fruit, body_, 3);
    fruit->setScale(1);
    // Up to the throw height in front of the body, then down at order 0, behind parts of a higher
    // order. The full turn below runs alongside the first 0.3 seconds.
    fruit->run(
        act::sequence(act::moveTo(0.3f, Vec2(0, kThrowHeight) * sizeScale), act::call([fruit] { fruit->setZOrder(0); }),
                      act::moveTo(0.3f, Vec2(0, restHeight) * sizeScale), handling::sound("sound/throwFruit.mp3")));
    fruit->run(act::rotateBy(0.3f, 360));
    fruitsInJuicer_.push_back(fruit);
}

void JuiceMakerGameScene::armCover() {
    for (int number = 1; number <= kFruitCount; ++number) {
        // Fruits thrown in are no longer the scene's children, so this reaches only those on the
        // table, which can then no longer be picked up.
        if (Node* leftOver = childByTag(number)) leftOver->removeListeners();
    }
    Node* cover = find("cover");
    juicer_->setZOrder(2);
    cover->setZOrder(2);
    handling::listenOn(
        cover, [this] { onClickCover(); }, [this](const Touch& touch) { onMoveCover(touch); },
        [this] { onReleaseCover(); });
}

void JuiceMakerGameScene::onClickCover() {
    Node* cover = find("cover");
    handling::stopGliding(cover);
    lidHome_ = cover->position();
    dragBegan();
}

void JuiceMakerGameScene::onReleaseCover() {
    handling::glide(find("cover"), lidHome_);
    dragEnded();
}

void JuiceMakerGameScene::onMoveCover(const Touch& touch) {
    Node* cover = find("cover");
    handling::follow(cover, touch);
    if (cover->position().distanceTo(find("coverCheckNode")->position()) >= kCoverSnapDistance * sizeScale) return;
    // Without its listeners the lid gets no release, so `onReleaseCover` does not glide it off the
    // juicer again. `readyToWork` follows when the juicer's "cover" timeline ends.
    cover->removeListeners();
    cover->setZOrder(0);
    juicer_->cover();
    idleGuide_.disarm();
}

void JuiceMakerGameScene::readyToWork() {
    audio::playEffect("sound/closeLid.mp3");
    play("readyAnimation", [this] { armSwitch(); });
    find<Widget>("bottomPanel")->setTouchEnabled(true);
    for (int number = 1; number <= kFruitCount; ++number) {
        if (Node* leftOver = childByTag(number)) leftOver->setVisible(false);
    }
}

void JuiceMakerGameScene::armSwitch() {
    juicer_->setBSwitchEnable(true);
    guides()->showClickGuide(find("switch")->worldPosition(), "clickButtonGuide");
    // Its first touch starts the juice and disables it, and a disabled button takes no click, so the finger that
    // shows the tap mostly stays until the jug's takes its place.
    find<Widget>("switch")->setOnClick([this] { hideGuide(); });
}

void JuiceMakerGameScene::juicerStartWork() {
    for (Node* fruit : fruitsInJuicer_) fruit->setVisible(false);
    find<Widget>("switch")->setEnabled(false);
    audio::playEffect("sound/Juicer.mp3");
}

void JuiceMakerGameScene::backAnimation() {
    play("backAnimation", [this] { juicer_->moveCup(); });
}

void JuiceMakerGameScene::finished() {
    celebrate(juicer_);
    // Back is switched off, so the player cannot cut the stars short in the second before the pop.
    deafenTopBar();
    reportThenLeave([] { WakeUpScene::m_bJuiceComplete = true; });
}

// Unlike in the other scenes, the guide's countdown runs on during a drag; only the finger waits.
void JuiceMakerGameScene::dragBegan() {
    dragging_ = true;
    hideGuide();
}

// A countdown that ran out meanwhile brings the finger at its next tick.
void JuiceMakerGameScene::dragEnded() {
    dragging_ = false;
    if (!idleGuide_.isArmed()) idleGuide_.armFor(0);
}

void JuiceMakerGameScene::showMoveGuide() {
    if (dragging_) return;
    if (const std::optional<int> place = recipe_.firstMissing()) {
        // The recipe's entry is the fruit's tag, while the place picks the guide's key: if place 1
        // is the first one missing and holds 4, fruit 4 is shown with "selectFruitGuide1".
        showDragGuide(childByTag(recipe_[*place]), find("gz_zzj_4_2"), format("selectFruitGuide%d", *place));
    } else {
        showDragGuide(find("cover"), find("coverCheckNode"), "coverGuide");
    }
}

void JuiceMakerGameScene::dropJuiceGuide() {
    hideGuide();
    const Vec2 aboveCup = find("cup")->worldPosition() + Vec2(0, kGuideAboveCup * sizeScale);
    guides()->showMoveGuide(find("zorder1")->worldPosition(), aboveCup, "dropJuiceGuide");
}

void JuiceMakerGameScene::showGuide(const std::string& name) {
    guides()->showGuide(name);
}

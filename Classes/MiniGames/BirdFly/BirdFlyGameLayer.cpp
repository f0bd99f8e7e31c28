/*
 * Runs the flight frame by frame: new elements, the finger, the bird's step, then the elements
 * against the bird. Elements keep their x and the bird flies to them, so spawning and removal go
 * by the bird's position. start() must come before the first playFrame(), as it sets where the
 * first group is due.
 */
#include "MiniGames/BirdFly/BirdFlyGameLayer.h"

#include "MiniGames/Common/GameParts.h"

using namespace engine;
using namespace arcade;

Ref<BirdFlyGameLayer> BirdFlyGameLayer::createLevel(Collector collect) {
    const auto layer = make<BirdFlyGameLayer>();
    layer->collect_ = std::move(collect);
    layer->setTouchEnabled(true);
    layer->loadLevel();
    return layer;
}

Size BirdFlyGameLayer::worldSize() {
    return {kMiniGameSizeDevice.width * dynamicValue(10000), kMiniGameSizeDevice.height};
}

void BirdFlyGameLayer::loadLevel() {
    Sprite* foreground = addScenery(this, MiniGameUtil::getBirdFlyPath("qianjing.png"), -1);
    foreground->setTextureRect({0, 0, worldSize().width, foreground->contentSize().height});
    bird_ = addChild(make<Bird>(), 2);
}

void BirdFlyGameLayer::start() {
    bird_->takeOff();
    startOffset_ = std::abs(position().x);
    nextSpawnX_ = startOffset_ + dynamicValue(400);
}

void BirdFlyGameLayer::playFrame() {
    if (bird_->position().x > nextSpawnX_) CreatWhiteBalloon_BlackBalloon();
    if (touching_) bird_->lift();
    bird_->YSpeedUpdate();
    if (bird_->isAtTheTop()) touching_ = false;
    // pass() may stun the bird, hence the test for each element. It may also take an element off
    // the layer; the references in the vector keep it alive until the loop is over.
    for (const auto& element : elements_) {
        if (!bird_->isStunned()) pass(*element);
    }
    forgetRemoved(elements_);
}

/// Puts a group of one kind just beyond the right edge.
void BirdFlyGameLayer::CreatWhiteBalloon_BlackBalloon() {
    const BirdFlyElement::Kind kind = BirdFlyElement::drawKind(distance());
    const BirdFlyElement::Traits& traits = BirdFlyElement::traitsOf(kind);
    const float firstX = bird_->position().x + 0.8f * kMiniGameSizeDevice.width;
    for (int index = 0, count = createRandomInt(traits.fewest, traits.most); index < count; ++index) {
        BirdFlyElement* element = addChild(make<BirdFlyElement>(kind), 1);
        // The index multiplies the random gap too: before scaling, the fourth element is 90 to 150
        // units plus three widths from the first.
        element->setPositionX(firstX + index * dynamicValue(createRandomInt(30, 50) + element->contentSize().width));
        elements_.push_back(element);
    }
    nextSpawnX_ = elements_.back()->position().x + dynamicValue(createRandomInt(150, 300));
}

void BirdFlyGameLayer::pass(BirdFlyElement& element) {
    element.MoveProcess();
    const float behind = bird_->position().x - element.position().x;
    if (behind > (kMiniGameSizeDevice.width + element.contentSize().width) / 2) return element.removeFromParent();
    if (element.touches(*bird_)) meet(element);
}

void BirdFlyGameLayer::meet(BirdFlyElement& element) {
    audio::playEffect(element.traits().sound);
    // A cloud stays in the sky and is not reported to the collector, so its null pop-up is not
    // used.
    if (element.kind() == BirdFlyElement::DarkCloud) {
        loseControl();
        return bird_->stun();
    }
    if (element.isBalloon()) bird_->toss();
    // The collector reads the element's world position, so it must run before the removal.
    collect_(element);
    element.removeFromParent();
}

/*
 * Shows the rider's actions as animations of a skeleton car. init loads the car and takes the
 * rider's size from it; show then turns each action into an animation's name. Wait and Run loop,
 * while other actions play once with Run queued behind them, unless the blood is used up and the
 * wreck stays.
 */
#include "MiniGames/Parkour/MiniHeroSprite.h"

#include "MiniGames/MiniGameUtil.h"

using namespace engine;
using enum HeroActions;

namespace {

constexpr float kCarScale = 0.15f;
constexpr float kSmokeScale = 0.3f;
// How long the way back into the run takes.
constexpr float kQuickMix = 0.1f;
constexpr float kSlowMix = 0.2f;

Ref<Skeleton> loadSkeleton(const char* json, const char* atlas, float scale) {
    return Skeleton::create(MiniGameUtil::getParkourPath(json), MiniGameUtil::getParkourPath(atlas), scale);
}

bool isBump(HeroActions action) {
    return action == BumpLeft || action == BumpRight;
}

}  // namespace

// With no pull growth, the magnet closes the same share of the gap in every frame. Obstacles can
// hit only the lowest tenth of the car.
MiniHeroSprite::MiniHeroSprite()
    : Rider({.pictureFolder = MiniGameUtil::getParkourPath(""),
             .soundFolder = "sound/MiniGames/Parkour/",
             .landscapes = 3,
             .hitHeight = 0.1f,
             .pullGrowth = 0}) {}

bool MiniHeroSprite::init() {
    const Ref<Skeleton> car = loadSkeleton("car/carboy.json", "car/car.atlas", kCarScale * sizeScale);
    if (!car) return false;
    car_ = addChild(car);
    // Set here because show returns early for looping actions, before it sets a mix.
    car_->setMix(animationOf(Wait), animationOf(Run), kSlowMix);
    // PropSprite measures the rider's hit boxes from this size.
    setContentSize(car_->boundingBox().size);
    car_->setPosition(contentSize().center());
    return true;
}

std::string MiniHeroSprite::animationOf(HeroActions action) const {
    // A bump's name ends in the blood lost so far, so "_1" follows the first point lost.
    return "Animation_" + clipOf(action) + (isBump(action) ? format("_%d", kFullBlood - getBlood()) : "");
}

void MiniHeroSprite::show(HeroActions action) {
    const bool loops = action == Wait || action == Run;
    car_->setAnimation(0, animationOf(action), loops);
    if (loops) return;
    // Returning here leaves Run out of the queue, so the car does not drive on after its last hit.
    if (getBlood() <= 0) return showWreck();
    // A mix belongs to a pair of names, and a bump's name changes with the blood, so it is set at
    // each showing.
    car_->setMix(animationOf(action), animationOf(Run), isBump(action) ? kSlowMix : kQuickMix);
    car_->addAnimation(0, animationOf(Run), true);
}

void MiniHeroSprite::showWreck() {
    const Ref<Skeleton> smoke = loadSkeleton("car/exhaustboy.json", "car/exhaust.atlas", kSmokeScale);
    if (!smoke) return;
    smoke->setAnimation(0, "Animation_stop", true);
    addChild(smoke)->setPosition(contentSize().center());
}

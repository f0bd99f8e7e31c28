/*
 * Runs one race as a state machine: a race waits, is made ready, sets off on the next frame, and
 * is over in the frame that finds the rider without blood. While it runs, each frame lowers the
 * road by the shared race speed, lays another segment when the road's top comes near, and then
 * lets the road collide with the rider. Swipes become turn actions, at most one for each touch.
 */
#include "MiniGames/Parkour/RaceWorld.h"

#include "MiniGames/Parkour/NewFollow.h"
#include "MiniGames/Parkour/SpeedService.h"

using namespace engine;

namespace {

/// The road is always built at least this far up.
constexpr float kRoadAhead = 960;
constexpr float kShortestSwipe = 10;

}  // namespace

bool RaceWorld::init(const Ref<Rider>& rider, Listener listener) {
    // A missing rider leaves the road null as well, so the one check below covers both.
    const Ref<MapNode> road = rider ? build<MapNode>(rider->rules().pictureFolder) : nullptr;
    if (!road) return false;
    listener_ = std::move(listener);
    road_ = addChild(road);
    rider_ = addChild(rider);
    rider_->setMoveDistance(road_->laneWidth());
    rider_->setOnCoin(listener_.onCoin);
    run(NewFollow::sideways(*rider_));
    restart();
    listenForSwipes();
    scheduleUpdate();
    return true;
}

void RaceWorld::restart() {
    state_ = State::Waiting;
    segment_ = 0;
    placeRider(0);
    road_->restart();
}

void RaceWorld::goOn() {
    state_ = State::Running;
    // The Crash action zeroes the current speed but keeps the standard one, so the run resumes at
    // the pace it had reached.
    raceSpeed().setSpeed(raceSpeed().getStandardSpeed());
    placeRider(road_->position().y + kRoadAhead * sizeScale);
    // Has to come after placeRider, because the rider's restart puts it back to waiting.
    rider_->RunHeroAction(HeroActions::Run);
}

void RaceWorld::placeRider(float roadY) {
    rider_->setPosition(contentSize().width / 2, riderBaseLine());
    rider_->restart();
    road_->setPositionY(roadY);
    road_->stopAllActions();
    road_->run(NewFollow::steadyRoad(*rider_));
}

void RaceWorld::start() {
    state_ = State::Ready;
    raceSpeed().restart();
}

void RaceWorld::update(float seconds) {
    if (state_ == State::Ready) return setOff();
    if (state_ == State::Running) rider_->getBlood() > 0 ? travel(seconds) : stop();
}

void RaceWorld::setOff() {
    state_ = State::Running;
    rider_->RunHeroAction(HeroActions::Run);
    if (listener_.onRun) listener_.onRun();
}

void RaceWorld::travel(float seconds) {
    road_->setPositionY(road_->position().y - raceSpeed().getSpeed() * seconds);
    if (road_->position().y + road_->getMapsHeight() <= kRoadAhead * sizeScale) extendRoad();
    road_->collideWith(*rider_);
}

void RaceWorld::extendRoad() {
    // Odd segments are landscapes and even ones bridges, which also raise the speed. With three
    // landscapes, segments 1, 3, 5 and 7 get landscapes 1, 2, 3 and 1.
    const bool isBridge = ++segment_ % 2 == 0;
    if (isBridge) raceSpeed().startAddSpeed();
    road_->addMap(isBridge ? MapNode::kBridge : segment_ / 2 % rider_->rules().landscapes + 1, segment_);
}

void RaceWorld::stop() {
    state_ = State::Over;
    rider_->stopAllActions();
    listener_.onOver();
}

void RaceWorld::listenForSwipes() {
    const auto began = [this](const Touch& touch) {
        swipeStart_ = touch.location.x;
        return state_ == State::Running || rider_->rules().takesTouchesAtRest;
    };
    const auto moved = [this](const Touch& touch) {
        if (swipeStart_) steer(touch.location.x - *swipeStart_);
    };
    addTouchListener({.began = began, .moved = moved});
}

void RaceWorld::steer(float swipe) {
    if (state_ != State::Running || rider_->getBlood() <= 0 || std::abs(swipe) < kShortestSwipe) return;
    const HeroActions turn = swipe < 0 ? HeroActions::TurnLeft : HeroActions::TurnRight;
    if (!rider_->hasLaneTowards(turn)) return;
    rider_->RunHeroAction(turn);
    // Uses up the touch. A swipe refused above keeps its start, so the same touch can still turn
    // the other way.
    swipeStart_.reset();
}

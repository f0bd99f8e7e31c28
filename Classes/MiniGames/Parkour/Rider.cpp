/*
 * Carries out the rider's actions: RunHeroAction hands each to its handler, which may change blood
 * or lane, play a sound, have the derived figure show it and run a tagged move. Sideways turns run
 * one at a time, and those asked for meanwhile wait in a queue that is taken up as each move ends.
 * The tags let a bump or a glide stop just the moves it replaces.
 */
#include "MiniGames/Parkour/Rider.h"

#include "MiniGames/Parkour/SpeedService.h"

using namespace engine;
using enum HeroActions;

namespace {

constexpr const char* kEngineSound = "EngineLoop.mp3";
constexpr const char* kLeftSound = "Turn1.mp3";
constexpr const char* kRightSound = "Turn2.mp3";
constexpr const char* kCrashSound = "crash.mp3";
constexpr const char* kCoinSound = "StarPickup.mp3";
constexpr const char* kBumpSound = "SideBump.mp3";
constexpr const char* kSpeedUpSound = "SpeedUp.mp3";
constexpr const char* kSlowDownSound = "Slowdown.mp3";

constexpr float kTurnSeconds = 0.2f;
constexpr float kBounceSeconds = 0.1f;
constexpr float kMagnetSeconds = 4;

// Where the speed items carry the rider, before it drifts back to the base line.
constexpr float kSpeedUpHeight = 215;
constexpr float kSlowDownHeight = 75;
constexpr float kGlideSpeed = 200;
constexpr float kDriftSeconds = 2;

constexpr float kPitchStep = 0.1f;
constexpr int kLongestStreak = 6;
constexpr float kStreakSeconds = 0.5f;

int tagOf(HeroActions action) {
    return static_cast<int>(action);
}

Action smooth(Action move) {
    return act::eased(ease::sineInOut, std::move(move));
}

}  // namespace

Rider::Rider(RaceRules rules) : rules_(std::move(rules)) {
    for (const char* sound :
         {kEngineSound, kLeftSound, kRightSound, kCrashSound, kCoinSound, kBumpSound, kSpeedUpSound, kSlowDownSound}) {
        audio::preloadEffect(rules_.soundFolder + sound);
    }
}

void Rider::restart() {
    blood_ = kFullBlood;
    lane_ = oldLane_ = kMiddleLane;
    // A turn cut short by stopAllActions never reaches its callback, so the flag has to be set
    // again here.
    canMove_ = true;
    queuedTurns_.clear();
    RunHeroAction(Wait);
}

void Rider::RunHeroAction(HeroActions action) {
    switch (action) {
        case Wait:
            engineSound_.start(this, rules_.soundFolder + kEngineSound);
            return show(Wait);
        case Run:
            stopAllActions();
            engineSound_.stop();
            return show(Run);
        case SpeedUp:
            return glide(action, kSpeedUpSound, kSpeedUpHeight * sizeScale);
        case SlowDown:
            return glide(action, kSlowDownSound, kSlowDownHeight * sizeScale);
        case TurnLeft:
        case TurnRight:
            return turn(action);
        case Crash:
            stopAllActions();
            raceSpeed().stopAllSpeed();
            // Takes the full blood whatever is left, so the result is 0 or less: with 1 left it
            // becomes -2.
            return crash(kFullBlood);
        case BumpLeft:
        case BumpRight:
            return bump(action);
        case Coin:
            return collectCoin();
        case Magnet:
            return switchMagnetOn();
    }
}

std::string Rider::clipOf(HeroActions action) const {
    // Indexed by the action's number, so the order must follow HeroActions. Coin and Magnet lie
    // past the end and must not be passed in.
    static constexpr const char* kClips[] = {"wait",       "run",         "speedup",    "slowdown",   "turn_left",
                                             "turn_right", "crash_front", "crash_left", "crash_right"};
    const char* clip = kClips[tagOf(action)];
    // The run has a clip for each state of health: blood 3 gives "run_1", 2 gives "run_2" and 1
    // gives "run_3".
    return action == Run ? format("%s_%d", clip, kFullBlood + 1 - blood_) : clip;
}

void Rider::playSound(const char* name, float pitch) const {
    audio::playEffect(rules_.soundFolder + name, false, pitch);
}

float Rider::getMoveTime(float height) const {
    return std::abs(height - position().y) / kGlideSpeed;
}

void Rider::glide(HeroActions action, const char* sound, float height) {
    playSound(sound);
    show(action);
    // Both glides are relative moves and would add up, so the old one goes first. The new one is
    // measured from wherever that left the rider.
    stopAction(tagOf(SpeedUp));
    stopAction(tagOf(SlowDown));
    // Neither leg has a sideways part, so a turn can run at the same time. From 115 up to 215 at
    // scale 1, the first leg takes 100 / 200 = 0.5 seconds.
    run(act::sequence(smooth(act::moveBy(getMoveTime(height), {0, height - position().y})), act::delay(0.1f),
                      smooth(act::moveBy(kDriftSeconds, {0, riderBaseLine() - height})))
            .tagged(tagOf(action)));
}

bool Rider::hasLaneTowards(HeroActions turn) const {
    return lane_ != (turn == TurnLeft ? kLeftLane : kRightLane);
}

void Rider::turn(HeroActions direction) {
    if (!canMove_) return queuedTurns_.push_back(direction);
    // A turn off the road also drops the turns queued behind it, which were meant to follow it.
    if (!hasLaneTowards(direction)) return queuedTurns_.clear();
    const int step = direction == TurnLeft ? -1 : 1;
    playSound(direction == TurnLeft ? kLeftSound : kRightSound);
    canMove_ = false;
    // The lane changes at the start of the move, and the old one is kept for bump to go back to. A
    // left turn from the middle leaves lane_ at 1 and oldLane_ at 2.
    oldLane_ = std::exchange(lane_, lane_ + step);
    turnOrigin_ = position();
    show(direction);
    const Action move = smooth(act::moveBy(kTurnSeconds, {step * moveDistance_, 0}));
    run(act::sequence(move, act::call([this] { doCanMoveCallBack(); })).tagged(tagOf(direction)));
}

void Rider::doCanMoveCallBack() {
    canMove_ = true;
    if (queuedTurns_.empty()) return;
    const HeroActions next = queuedTurns_.front();
    queuedTurns_.pop_front();
    // Clears canMove_ again if there is a lane, so the rest of the queue waits for this turn to
    // end.
    turn(next);
}

void Rider::crash(int damage) {
    blood_ -= damage;
    playSound(kCrashSound);
    show(Crash);
}

void Rider::bump(HeroActions side) {
    queuedTurns_.clear();
    // Moves add up, so a second bounce on top of the first would overshoot the lane.
    for (HeroActions move : {TurnLeft, TurnRight, BumpLeft, BumpRight}) stopAction(tagOf(move));
    lane_ = oldLane_;
    // The last blood ends the run without a bounce: crash(1) takes it from 1 to 0.
    if (blood_ <= 1) return crash(1);
    --blood_;
    playSound(kBumpSound);
    show(side);
    // The target is absolute because the turn may have been stopped anywhere along its way. A turn
    // stopped like that has left canMove_ false, and the callback after the bounce sets it again.
    const Action bounce = smooth(act::moveTo(kBounceSeconds, turnOrigin_));
    run(act::sequence(bounce, act::call([this] { doCanMoveCallBack(); })).tagged(tagOf(side)));
}

void Rider::collectCoin() {
    if (onCoin_) onCoin_();
    // The fourth quick coin finds a streak of 3 and sounds at 1 + 0.1 * 3 = 1.3. The magnet holds
    // the pitch at 1.6 and leaves the streak alone.
    playSound(kCoinSound, 1 + kPitchStep * (magnet_ ? kLongestStreak : coinStreak_));
    if (magnet_) return;
    // Past the highest pitch the streak begins again from 0.
    coinStreak_ = coinStreak_ < kLongestStreak ? coinStreak_ + 1 : 0;
    scheduleOnce("streak", kStreakSeconds, [this] { coinStreak_ = 0; });
}

void Rider::switchMagnetOn() {
    magnet_ = true;
    scheduleOnce("magnet", kMagnetSeconds, [this] { magnet_ = false; });
}

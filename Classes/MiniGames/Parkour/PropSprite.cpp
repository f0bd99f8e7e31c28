/*
 * Makes the things on the road from the numbers of a tile map's objects, and tests them against
 * the rider. CollideWitchHero compares boxes in world coordinates and passes a meeting to
 * RunPropAction, which tells the rider and, for the two speed items, raceSpeed as well. An
 * obstacle stays after a hit until it has passed below the world's foot, while a collected item
 * goes at once. The returned true tells the caller to forget the item, which has already left its
 * parent.
 */
#include "MiniGames/Parkour/PropSprite.h"

#include "MiniGames/Parkour/SpeedService.h"

using namespace engine;

namespace {

// By type.
constexpr const char* kObstacleFrames[] = {"za_lz.png", "za_mt.png", "za_st.png", "za_mx.png"};
// Both lists are indexed by their enum's value, so a new type needs its frame at the same
// position.
constexpr const char* kItemFrames[] = {"za_jb_1.png", "za_js.png", "za_jm.png", "za_xts.png"};

// By the type of a tile map's object. Every other number is a coin.
const std::map<int, ObstacleTypes> kObstacleObjects = {
    {1, ObstacleTypes::Rock}, {2, ObstacleTypes::Log}, {3, ObstacleTypes::Barrier}, {4, ObstacleTypes::Crate}};
const std::map<int, GamePropTypes> kItemObjects = {
    {11, GamePropTypes::SpeedUp}, {12, GamePropTypes::SlowDown}, {13, GamePropTypes::Magnet}};

constexpr int kCoinFrames = 6;
constexpr float kRearmSeconds = 0.1f;
constexpr float kSideReach = 25;
constexpr float kMagnetReach = 200;

Vec2 originOf(const Node& node) {
    return node.toWorld({});
}

/// A box around a node's origin, measured in fractions of its unscaled size.
Rect boxOf(const Node& node, float bottom, float width, float height) {
    const Size size = node.contentSize();
    return {originOf(node) + size.at({-width / 2, bottom}), {width * size.width, height * size.height}};
}

// Boxes 60 and 40 wide touch at a sideways gap of 50. An obstacle 55 to the left and nearly level
// gives BumpLeft; one 45 to the left gives Crash, since the rider is already in its path.
HeroActions impactFrom(const Rect& obstacle, const Rect& rider) {
    const Vec2 gap = obstacle.center() - rider.center();
    const float touching = (obstacle.size.width + rider.size.width) / 2;
    const bool isBeside = std::abs(gap.x) > touching && std::abs(gap.y) < touching + kSideReach * sizeScale;
    if (!isBeside) return HeroActions::Crash;
    return gap.x < 0 ? HeroActions::BumpLeft : HeroActions::BumpRight;
}

Action spin() {
    std::vector<Ref<SpriteFrame>> frames;
    for (int n = 1; n <= kCoinFrames; ++n) frames.push_back(SpriteFrame::named(format("za_jb_%d.png", n)));
    return act::animate(std::move(frames), 0.1f);
}

Action pulse(const ease::Curve& curve, float small, float large) {
    return act::sequence(act::eased(curve, act::scaleTo(0.2f, small)), act::delay(0.1f),
                         act::eased(curve, act::scaleTo(0.2f, large)));
}

Action idleMotion(GamePropTypes type) {
    if (type == GamePropTypes::Coin) return spin();
    return type == GamePropTypes::Magnet ? pulse(ease::sineInOut, 0.8f, 1.2f) : pulse(ease::linear, 0.9f, 1);
}

}  // namespace

Ref<PropSprite> PropSprite::createForObject(int objectType) {
    if (kObstacleObjects.contains(objectType)) return build<ObstacleSprite>(kObstacleObjects.at(objectType));
    return build<GamePropSprite>(kItemObjects.contains(objectType) ? kItemObjects.at(objectType) : GamePropTypes::Coin);
}

bool PropSprite::leaveIfPassed() {
    // An item 50 high leaves once its origin is below -50. The caller must hold a reference,
    // because leaving the parent may otherwise destroy the item while this method still runs.
    if (originOf(*this).y >= -contentSize().height) return false;
    removeFromParent();
    return true;
}

bool ObstacleSprite::init(ObstacleTypes type) {
    type_ = type;
    return setFrame(kObstacleFrames[static_cast<int>(type)]);
}

Rect ObstacleSprite::hitBox() const {
    const bool isLow = type_ == ObstacleTypes::Log || type_ == ObstacleTypes::Rock;
    // On a picture of 100 by 100, the box reaches 35 to each side of the origin and 40 below it.
    // It ends 40 above, or 16 above for a log or a rock.
    return boxOf(*this, -0.4f, 0.7f, isLow ? 0.56f : 0.8f);
}

bool ObstacleSprite::CollideWitchHero(Rider& rider) {
    // After a hit, all tests rest for kRearmSeconds, so that one meeting is not reported again in
    // every frame. An obstacle cannot leave the road during that time either.
    if (!armed_) return false;
    const Rect box = hitBox();
    const Rect riderBox = boxOf(rider, 0, 1, rider.rules().hitHeight);
    // A hit uses the impact_ of the previous call, so it must be handled before the next line
    // renews it. Boxes that overlap are never beside each other, so a fresh judgement would turn
    // every bump into a crash.
    if (box.intersects(riderBox)) RunPropAction(rider);
    impact_ = impactFrom(box, riderBox);
    return leaveIfPassed();
}

void ObstacleSprite::RunPropAction(Rider& rider) {
    rider.RunHeroAction(impact_);
    armed_ = false;
    run(act::after(kRearmSeconds, [this] { isCollideCallBack(); }));
}

bool GamePropSprite::init(GamePropTypes type) {
    type_ = type;
    if (!setFrame(kItemFrames[static_cast<int>(type)])) return false;
    run(act::forever(idleMotion(type)));
    return true;
}

bool GamePropSprite::CollideWitchHero(Rider& rider) {
    // Items are easier to meet than obstacles: the whole picture counts, and the rider's box runs
    // from 0.1 of its height below its origin to 0.6 above.
    if (boxOf(*this, -0.5f, 1, 1).intersects(boxOf(rider, -0.1f, 1, 0.7f))) {
        RunPropAction(rider);
        return true;
    }
    // Only the distance along the road counts, so the magnet reaches items in every lane. The
    // attractor stays set, so a caught item keeps coming even after the magnet has worn off.
    const bool isNear = std::abs(originOf(*this).y - originOf(rider).y) < kMagnetReach * sizeScale;
    if (rider.getSuperCar() && isNear && !attractor_) {
        attractor_ = &rider;
        scheduleUpdate();
    }
    return leaveIfPassed();
}

void GamePropSprite::RunPropAction(Rider& rider) {
    // In the order of GamePropTypes, whose value is the index.
    static constexpr HeroActions kReactions[] = {HeroActions::Coin, HeroActions::SpeedUp, HeroActions::SlowDown,
                                                 HeroActions::Magnet};
    rider.RunHeroAction(kReactions[static_cast<int>(type_)]);
    if (type_ == GamePropTypes::SpeedUp) raceSpeed().startUpSpeed();
    if (type_ == GamePropTypes::SlowDown) raceSpeed().startDownSpeed();
    removeFromParent();
}

void GamePropSprite::update(float seconds) {
    // The weak reference empties when the rider is gone, and the item then stays where it is.
    if (!attractor_) return;
    // Each frame closes a share of the gap that is left: at 0.2, a gap of 100 shrinks to 80 and
    // then to 64.
    setWorldPosition(lerp(worldPosition(), attractor_->worldPosition(), pull_));
    // After a crash nothing collects the item, and a pull above 1 would fling it ever further about.
    pull_ = std::min(pull_ + attractor_->rules().pullGrowth * seconds, 1.f);
}

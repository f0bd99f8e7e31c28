#include "Tests/Race/RacePlay.h"

#include "MiniGames/Parkour/ParkourScene.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

constexpr float kPassed = -65;
/// Obstacles closer together than this are taken as one hurdle.
constexpr float kHurdleLength = 170;
/// How far the road goes by during a turn, at most, with the rider's own length.
constexpr float kTurnRoom = 95;

/// The start of the picture's name of each item, by type.
constexpr const char* kItemLooks[] = {"za_jb_", "za_js", "za_jm", "za_xts"};

/// Whether the rider rides down the middle of its lane, and is on the way to none.
bool isInItsLane() {
    const Node& world = *rider().parent();
    const float offset = (rider().getRoadId() - Rider::kMiddleLane) * find<MapNode>()->laneWidth();
    return std::abs(rider().position().x - (world.contentSize().width / 2 + offset)) < 0.5f;
}

/// Swipes towards a lane; without one to go to, lets a moment pass.
void headFor(int lane) {
    const int now = rider().getRoadId();
    lane == now ? step(3) : changeLane(lane < now ? -1 : 1);
}

int bestLane(const std::vector<Sighting>& road, GamePropTypes wanted) {
    const int now = rider().getRoadId();
    const auto hurdle = std::ranges::find_if(road, &Sighting::isObstacle);
    std::map<int, float> worth;
    for (int lane = Rider::kLeftLane; lane <= Rider::kRightLane; ++lane) worth[lane] = -0.1f * std::abs(lane - now);
    for (const Sighting& seen : road) {
        if (hurdle != road.end() && seen.ahead > hurdle->ahead + kHurdleLength) break;
        if (seen.isObstacle()) {
            worth[seen.lane] -= 1000;
        } else if (seen.ahead > 0) {
            worth[seen.lane] += seen.shows(GamePropTypes::Coin) ? 1 : seen.shows(wanted) ? 20 : 0;
        }
    }
    const int best = std::ranges::max_element(worth, {}, [](const auto& lane) { return lane.second; })->first;
    const int next = now + std::clamp(best - now, -1, 1);
    const auto isInTheWay = [&](const Sighting& seen) {
        return seen.isObstacle() && seen.lane == next && seen.ahead < kTurnRoom * (next == best ? 1 : 1.6f);
    };
    return std::ranges::any_of(road, isInTheWay) ? now : next;
}

}  // namespace

bool Sighting::shows(GamePropTypes type) const {
    return looks.starts_with(kItemLooks[static_cast<int>(type)]);
}

bool Sighting::isObstacle() const {
    return std::ranges::none_of(kItemLooks, [this](const char* item) { return looks.starts_with(item); });
}

Rider& rider() {
    return waitFor<Rider>();
}

std::vector<Sighting> lookAtRoad() {
    const Node& world = *rider().parent();
    const float laneWidth = find<MapNode>()->laneWidth();
    const float riderY = rider().position().y;
    std::vector<Sighting> road;
    for (PropSprite* thing : findAllOnScreen<PropSprite>()) {
        const Vec2 at = world.toLocal(thing->worldPosition());
        const int lane = Rider::kMiddleLane + std::lround((at.x - world.contentSize().width / 2) / laneWidth);
        const std::string looks = thing->frame() ? thing->frame()->name() : "";
        if (at.y - riderY > kPassed) road.push_back({thing, lane, at.y - riderY, looks});
    }
    std::ranges::sort(road, {}, &Sighting::ahead);
    return road;
}

Target onRoad(Vec2 point) {
    return pointOn(find<RaceWorld>(), point);
}

void changeLane(int direction) {
    swipe(onRoad(windowSize().at({0.5f, 0.3f})), {direction * 30, 0});
    waitUntil([] { return isInItsLane() || rider().getBlood() == 0; }, "the rider to come into its lane");
}

void rideUntil(const std::function<bool()>& condition, GamePropTypes wanted, float patience) {
    const int blood = rider().getBlood();
    // No look at the road takes less than three frames.
    for (int looks = patience * kFramesPerSecond / 3; !condition(); --looks) {
        if (rider().getBlood() < blood) fail("the rider hit an obstacle");
        if (looks == 0) fail("the ride did not reach its goal");
        headFor(bestLane(lookAtRoad(), wanted));
    }
}

void rideIntoObstacle() {
    const auto isTarget = [](const Sighting& seen) { return seen.isObstacle() && seen.ahead > 1.6f * kTurnRoom; };
    int lane = rider().getRoadId();
    for (int looks = 0; rider().getBlood() > 0; ++looks) {
        if (looks > 60 * kFramesPerSecond) fail("the rider met no obstacle");
        const std::vector<Sighting> road = lookAtRoad();
        const auto isAimedAt = [&](const Sighting& seen) { return seen.isObstacle() && seen.lane == lane; };
        const auto target = std::ranges::find_if(road, isTarget);
        if (target != road.end() && std::ranges::none_of(road, isAimedAt)) lane = target->lane;
        lane == rider().getRoadId() ? step() : headFor(lane);
    }
}

void playRace() {
    const ParkourScene& race = waitFor<ParkourScene>();
    rideUntil([&] { return race.getGameScore() >= 12; });
    rideIntoObstacle();
    waitUntilStill("next");  // It comes with the card as the card grows, and would slip from under the finger.
    tap("next");
    waitUntil([] { return !find<ParkourScene>(); }, "the race to end");
}

}  // namespace play

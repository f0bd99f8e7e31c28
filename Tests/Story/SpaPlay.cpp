#include "Tests/Story/SpaPlay.h"

#include "Game/Scenes/BackSpaScene/BackSpaScene.h"
#include "Game/Scenes/FaceSpaScene/FaceSpaScene.h"
#include "Game/Scenes/FootSpaScene/FootSpaScene.h"
#include "Tests/GamePlay/MiniScenesPlay.h"
#include "Tests/Story/LevelPlay.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

using Back = kb::BackSpaScene;
using Face = kb::FaceSpaScene;
using Foot = kb::FootSpaScene;

constexpr int kStoneCount = 5;

/// A screenshot, named after the level and the role, and numbered so that those of one level sort in order.
void look(const char* level, int number) {
    screenshot(format("%s-%s-%02d", level, roleName().c_str(), number));
}

/// Rubs with the tool on one goal after another, round and round, until it is taken out of the hand.
void rubAway(int tool, const std::vector<Place>& goals, const std::function<void()>& midway) {
    constexpr int kStrokesPerGoal = 50;
    constexpr int kMostVisits = 40;
    carryTool(tool, goals.front());
    for (int visit = 0; visit < kMostVisits && isToolReady(tool); ++visit) {
        moveTo(goals[visit % goals.size()]);
        int strokes = 0;
        rubUntil([&] { return !isToolReady(tool) || ++strokes > kStrokesPerGoal; });
        if (visit == 0) midway();
    }
    release();
}

/// Brings the tool to the goal and lets go. What it sets off goes on by itself, and `meanwhile` comes that long after:
/// its picture is of the tool's work, an animation in motion that has no resting point to wait for.
void apply(int tool, const Place& goal, const std::function<void()>& meanwhile, float seconds = 0.7f) {
    dragTool(tool, goal);
    wait(seconds);
    meanwhile();
}

auto looking(const char* level, int number) {
    return [=] { look(level, number); };
}

std::vector<std::string> numbered(const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number) names.push_back(stem + std::to_string(number));
    return names;
}

std::vector<Place> places(const std::vector<std::string>& names) {
    return {names.begin(), names.end()};
}

/// A part of the guest that the level marks with a spot of its own, which no child sees: the back, the feet, where
/// the foam's bubbles are to come.
Place spot(const std::string& name) {
    return centerOf(node(name));
}

std::vector<Place> spots(const std::vector<std::string>& names) {
    std::vector<Place> places;
    for (const std::string& name : names) places.push_back(spot(name));
    return places;
}

/// A tool that rests after a target is back in the bar without pulsing, until it is picked again.
enum class Between { Pulses, Rests };

/// Whether the icon stands on one of the targets, as a stick does that is levered over the spot that it treats.
bool standsOnOne(const Node& icon, const std::vector<std::string>& targets) {
    return std::ranges::any_of(targets, [&](const std::string& target) {
        return icon.worldPosition().distanceTo(node(target).worldPosition()) < 1;
    });
}

/// Takes the tool to its targets again and again until the next one is ready; a trip may treat one that lies on its
/// way.
void applyToEach(int tool, const std::vector<std::string>& targets, int next, const std::function<void()>& meanwhile,
                 Between between = Between::Pulses, Vec2 offset = {}) {
    bool hasTreated = false;
    for (std::size_t trip = 0; trip < 3 * targets.size(); ++trip) {
        waitUntil([=] { return isToolReady(tool) || isToolReady(next); }, format("tool %d or %d", tool, next));
        if (isToolReady(next)) return;
        if (hasTreated && between == Between::Rests) expectToolRests(tool);
        Node& icon = waitForTool(tool);
        drag(icon, centerOf(node(targets[trip % targets.size()])) + offset);
        hasTreated = standsOnOne(icon, targets);
        if (trip == 0) meanwhile();
    }
}

void playFemaleFace() {
    const auto shot = [](int number) { return looking("face", number); };
    apply(Face::kTurban, "HairSpot", shot(1));
    rubAway(Face::kShower, {"FaceSpot"}, shot(2));
    rubAway(Face::kCleanser, places(numbered("Foam", 3)), shot(3));
    rubAway(Face::kShower, {"FaceSpot"}, shot(4));
    rubAway(Face::kTowel, {"FaceSpot"}, shot(5));
    apply(Face::kSteamer, "FaceSpot", shot(6));
    applyToEach(Face::kSpotStick, numbered("Pimple", 3), Face::kNoseStrip, shot(7), Between::Rests);
    apply(Face::kNoseStrip, "SpriteHeiTou", shot(8));
    apply(Face::kLightPen, "SpriteHeiZhi", shot(9), 0.3f);
    apply(Face::kGreenOil, "SpriteHeiZhi", shot(10), 0.3f);
    rubAway(Face::kCream, places(numbered("Pimple", 3)), shot(11));
    rubAway(Face::kMaskBrush, places(numbered("Mask", 5)), shot(12));
    look("face", 13);
    rubAway(Face::kSponge, places(numbered("Mask", 5)), shot(14));
    rubAway(Face::kCucumber, places(numbered("Slice", 2)), shot(15));
}

void playMaleFace() {
    const auto shot = [](int number) { return looking("face", number); };
    apply(Face::kTrimmer, "BeardSpot", shot(1), 1.5f);
    rubAway(Face::kShavingFoam, {"BeardSpot"}, shot(2));
    // Where the beard was, the foam now shows, and the razor goes there.
    rubAway(Face::kRazor, {pointOn("NodePM", centerOf(node("BeardSpot")))}, shot(3));
    waitForTool(Face::kSoap);
    EXPECT_FALSE(node("NodePM").isVisible()) << "the foam is shaved off";
    rubAway(Face::kSoap, {"FaceSpot"}, shot(4));
    rubAway(Face::kMaleShower, {"FaceSpot"}, shot(5));
    rubAway(Face::kMaleTowel, {"FaceSpot"}, shot(6));
    apply(Face::kSheetMask, "FaceSpot", shot(7), 1.6f);
    rubAway(Face::kAloe, places(numbered("Cheek", 2)), shot(8));
}

}  // namespace

void leadToBed() {
    const std::string guest = waitFor<Back>().roleName();
    waitUntilStill("Stand_" + guest);
    look("back", 0);
    swipe(pointOn(find<Back>(), {70, windowSize().height / 2}).takenBy("Stand_" + guest), {120, 0});
    waitUntil([&] { return node("SitDown_" + guest).opacity() == 255; }, "the guest to sit on the bed");
    look("back", 1);
    tap("NextStepButton");
    waitForTool(Back::kShower);
    look("back", 2);
}

void treatBack() {
    const auto shot = [](int number) { return looking("back", number); };
    rubAway(Back::kFoam, spots(numbered("bubble_", 13)), shot(4));
    rubAway(Back::kShower, {spot("Oin")}, shot(5));
    rubAway(Back::kTowel, {spot("Oin")}, shot(6));
    rubAway(Back::kHoney, {spot("Oin")}, shot(7));
    applyToEach(Back::kStrip, numbered("OinEndPanel_", 4), Back::kSpotStick, shot(8));
    applyToEach(Back::kSpotStick, numbered("dd_", 5), Back::kClay, shot(9), Between::Rests);
    rubAway(Back::kClay, {spot("Oin")}, shot(10));
    rubAway(Back::kSecondShower, {spot("Oin")}, shot(11));
    apply(Back::kLamp, spot("Oin"), shot(12), 1.3f);
    apply(Back::kStones, spot("Oin"), shot(13));
}

/// Where each stone lay in its panel, so that it goes back to a place that the others leave free.
std::array<Vec2, kStoneCount> stoneHomes;

/// A stone's place shows only while the stone is held: an arrow points at it.
void layStones() {
    for (int number = 1; number <= kStoneCount; ++number) {
        const std::string stone = format("stone_%d", number);
        stoneHomes[number - 1] = centerOf(node(stone));
        press(stone);
        const Node& place = node(format("stoneEnd_%d", number));
        const Node& arrow = *place.children().front();
        waitUntil([&] { return isOnScreen(&arrow); }, "the arrow at the stone's place");
        moveTo(centerOf(place));
        release();
    }
    look("back", 14);
}

void takeStonesOff() {
    // The arrow that points at the stone to take off first, as the tray comes back for the stones.
    constexpr int kArrowTag = 20;
    const Node& last = node(format("stone_%d", kStoneCount));
    waitUntil([&] { return last.childByTag(kArrowTag) && last.childByTag(kArrowTag)->isVisible(); },
              "the arrow on the last stone");
    waitUntilStill("StonePanel");
    look("back", 15);
    for (int number = kStoneCount; number >= 1; --number)
        drag(format("stone_%d", number), pointOn("StonePanel", stoneHomes[number - 1]));
}

void playBackSpa() {
    leadToBed();
    rubAway(Back::kShower, {spot("Oin")}, looking("back", 3));
    treatBack();
    layStones();
    takeStonesOff();
    apply(Back::kOil, spot("Oin"), looking("back", 16), 3.6f);
    waitFor("hand_left");
    waitUntil([] { return node("oil_big").opacity() == 255; }, "the oil's sheen");
    look("back", 17);
    finishCareLevel("back", WomanRates::Yes);
}

void playFaceSpa() {
    waitFor<Face>();
    const bool isMale = storyRole() == kb::Role::Man || storyRole() == kb::Role::Boy;
    waitForTool(isMale ? Face::kTrimmer : Face::kTurban);
    look("face", 0);
    isMale ? playMaleFace() : playFemaleFace();
    finishCareLevel("face", WomanRates::No);
}

/// The bucket that stands on its spot, where what is poured goes.
Target intoBucket() {
    return pointOn("SpriteCurrentBucket", centerOf(node("BucketSpot")));
}

void fillBucket(int bucket) {
    waitFor<Foot>();
    waitForTool(Foot::kTowel);
    look("foot", 0);
    // The towel shows on the lap once it is laid there.
    dragTool(Foot::kTowel, centerOf(node("SpriteRole" + waitFor<Foot>().roleName() + "/SpriteTowel")));
    waitForTool(bucket);
    look("foot", 1);
    dragTool(bucket, "BucketSpot");
    apply(Foot::kKettle, intoBucket(), looking("foot", 2));
}

void scentWater() {
    apply(Foot::kMedicine, intoBucket(), looking("foot", 3), 1);
    apply(Foot::kPetals, intoBucket(), looking("foot", 4), 1);
    waitForTool(Foot::kThermometer);
}

void playFootSpa() {
    constexpr Vec2 kBelowTip(0, -40);
    const auto shot = [](int number) { return looking("foot", number); };
    // Between them the roles try every bucket and every table.
    const int choice = static_cast<int>(storyRole()) % 3;
    fillBucket(Foot::kFirstBucket + choice);
    tap(waitForTool(Foot::kMedicine));
    playMedicine();
    scentWater();
    apply(Foot::kThermometer, spot("FeetSpot"), shot(5), 0.3f);
    waitUntil([] { return !isOnScreen("SpriteSteam"); }, "the water to cool until it no longer steams");
    look("foot", 6);
    const std::string figure = "SpriteRole" + waitFor<Foot>().roleName() + "/";
    applyToEach(Foot::kCloth, {figure + "SpirteFlowerCover1", figure + "SpriteFlowerCover2"}, Foot::kOil, shot(7));
    applyToEach(Foot::kOil, numbered(figure + "Oil", 2), Foot::kFirstTable, shot(8), Between::Pulses, kBelowTip);
    look("foot", 9);
    apply(Foot::kFirstTable + choice, spot("FeetSpot"), shot(10), 2);
    apply(Foot::kClipper, "SpriteNail", shot(11), 0.5f);
    applyToEach(Foot::kFile, numbered("Edge", 4), Foot::kPowder, shot(12), Between::Pulses, kBelowTip);
    rubAway(Foot::kPowder, {"Powder1"}, shot(13));
    finishCareLevel("foot", WomanRates::Yes);
}

}  // namespace play

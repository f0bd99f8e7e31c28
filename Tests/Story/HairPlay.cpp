/*
 * Plays the hair salon by touch, with the figure and tools that suit the story's role. The stages
 * build on one another: washing ends when the styles are offered, and the chosen style decides
 * through the scene's status which drier, comb and cutting or curling tool come next. Two helpers
 * do most of the work, one that brings a tool to its targets in turn and one that rubs until one
 * hair picture gives way to the other. Pictures are taken along the way under the role's name.
 */
#include "Tests/Story/HairPlay.h"

#include "Game/Scenes/HairScene/HairSalonScene.h"
#include "Tests/Story/LevelPlay.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

using kb::HairSalonScene;
using kb::Role;
using enum HairSalonScene::Tool;

struct Guest {
    const char* figure;
    int shampoo;
    int towel;
    int usualStyle;
};

// The rows stand in the order of the roles' values, which count from 1: value 1 takes row 0. A new
// or moved role needs its row in the same place.
constexpr Guest kGuests[] = {
    {"Dad", kMaleShampoo, kMaleTowel, 629},
    {"Mom", kFemaleShampoo, kWomanTowel, 619},
    {"Son", kMaleShampoo, kMaleTowel, 634},
    {"Daughter", kFemaleShampoo, kGirlTowel, 620},
};
/// From the finger to the middle of the shower's water.
constexpr Vec2 kWaterReach(-50, -12);

const Guest& guest() {
    return kGuests[static_cast<int>(storyRole()) - 1];
}

int status() {
    return find<HairSalonScene>()->status();
}

std::string part(const char* name) {
    return salonFigure() + '/' + name;
}

void look(const std::string& what) {
    screenshot("hair-" + roleName() + '-' + what);
}

/// Goes by way of the face, so as to touch no other target.
void bringTo(int tool, const std::string& target) {
    // The tool first goes sideways low down, at y 40, and rises only when it is under the face.
    carryTool(tool, Vec2(centerOf(node(part("head"))).x, 40));
    moveTo(part("head"));
    moveTo(node("Stage/" + target));
    release();
}

/// The comb, the curler and the earrings wait on the bar between their targets; the others pulse again.
bool waitsBetweenTargets(int tool) {
    return tool == kFemaleComb || tool == kCurler || tool == kEarrings;
}

void workOnEachTarget(int tool, const std::string& what) {
    const std::vector<std::string>& targets = kb::story::toolRow(tool)->endNodeList;
    for (int count = 0; const std::string& target : targets) {
        bringTo(tool, target);
        wait(0.3f);  // The picture is of the tool's work on the target, in motion, with no resting point to wait for.
        look(format("%s%d", what.c_str(), ++count));
        // After the last target there is nothing to wait for, as the tool may already have left
        // the bar.
        if (count == std::ssize(targets) || !waitsBetweenTargets(tool)) continue;
        expectToolRests(tool);
    }
}

/// Until the hair has begun to change.
void wavePast(int tool, const char* comingHair, const std::string& what) {
    const Node& hair = node(part(comingHair));
    // The coming hair must be fully hidden first. Left over from the last change with some
    // opacity, it would end the rubbing below before the tool had done anything.
    waitUntil([&] { return hair.opacity() == 0; }, "the last change of hair to end");
    press(waitForTool(tool));
    moveTo(centerOf(node("hairRect")) + Vec2(70, 10));
    rubUntil([&] { return hair.opacity() > 0; });
    // The hair that goes fades out after the coming one has faded in.
    const Node& goingHair = node(part(std::string_view(comingHair) == "newHair" ? "oldHair" : "newHair"));
    waitUntil([&] { return goingHair.opacity() == 0; }, "the hair to change");
    look(what);
    release();
}

}  // namespace

std::string salonFigure() {
    return guest().figure;
}

Target earrings() {
    return pointOn("eh", centerOf(node("eh")) + Vec2(72, -6));
}

void takeEarringsOff() {
    waitUntilStill("tool601");
    carry(earrings(), Vec2(160, 130));
    look("earrings-held");
    moveTo("tool601");
    release();
}

void wetHair() {
    carryTool(kCape, "capeRect");
    release();
    wavePast(kShower, "newHair", "shower");
}

void latherHair() {
    workOnEachTarget(guest().shampoo, "shampoo");
}

void rinseHair() {
    waitUntilStill(&waitForTool(kShower));
    look("lather");
    press("tool603");
    for (const char* panel : {"BubbleLeftPanel", "BubbleTopPanel", "BubbleRightPanel"}) {
        // The water falls 50 to the left of the finger and 12 below it, so the reach is
        // subtracted: for a bubble at (160, 300) the finger goes to (210, 312).
        for (const Ref<Node>& bubble : node(part(panel)).children()) moveTo(centerOf(*bubble) - kWaterReach);
    }
    release();
}

void towelHair() {
    const Node& drips = node(part("DripPanel"));
    carryTool(guest().towel, centerOf(drips));
    look("towel");
    // The drips vanish after enough moves of the towel, and the second towel is used only after
    // that.
    rubUntil([&] { return !drips.isVisible(); });
    release();
    dragTool(kDryingTowel, "hairRect");
}

void chooseHairStyle(int style) {
    waitForTool(style);
    look("styles");
    tap(waitForTool(style));
}

void blowDryHair() {
    // The status tells a man's cut from the rest only once a style has been chosen, so this cannot
    // come earlier.
    const int drier = status() == HairSalonScene::kMaleCut ? kMaleDrier : kFemaleDrier;
    waitForTool(drier);
    look("damp");
    wavePast(drier, "oldHair", "drier");
}

void combAndDyeHair() {
    workOnEachTarget(status() == HairSalonScene::kMaleCut ? kMaleComb : kFemaleComb, "comb");
    dragTool(kDye, "dyeRect");
    // The can is let go over the hair and tilts by itself. The wait ends just short of 15 degrees,
    // so that rounding cannot hold it up.
    waitUntil([] { return node("tool613").rotation() < -14.9f; }, "the can to tilt");
    wait(0.25f);  // The dye pours from the tilted can.
    look("dye");
}

// Curls need one tool on their targets and no scissors. The other styles are cut, with scissors
// that depend on the status.
void shapeHair() {
    if (status() == HairSalonScene::kCurls) return workOnEachTarget(kCurler, "curl");
    workOnEachTarget(status() == HairSalonScene::kMaleCut ? kMaleScissors : kFemaleScissors, "snip");
}

void putEarringsBack() {
    workOnEachTarget(kEarrings, "earring");
}

void washHair() {
    waitFor<HairSalonScene>();
    // The Woman's salon opens with the box for her earrings, and the cape comes after they are
    // off. For the others the cape is the first tool.
    waitUntilStill(format("tool%d", storyRole() == Role::Woman ? kJewelBox : kCape));
    look("start");
    if (storyRole() == Role::Woman) takeEarringsOff();
    wetHair();
    latherHair();
    rinseHair();
    towelHair();
}

// The order is the salon's own, as each stage waits for a tool that the one before brings to the
// bar. The earrings go back last, and only for the Woman, who took them off.
void playHairSalonFor(int style) {
    washHair();
    chooseHairStyle(style);
    blowDryHair();
    combAndDyeHair();
    shapeHair();
    if (storyRole() == Role::Woman) putEarringsBack();
    finishCareLevel(format("hair%d", style), WomanRates::No);
}

void playHairSalon() {
    playHairSalonFor(guest().usualStyle);
}

}  // namespace play

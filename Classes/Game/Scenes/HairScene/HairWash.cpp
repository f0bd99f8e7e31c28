// The hair salon's wash: cape, shower, shampoo on three spots, rinse, towel and drying towel.
#include "Game/Scenes/HairScene/HairSalonScene.h"

using namespace engine;

namespace kb {
namespace {

// Counted in calls of useShower() while there is no lather, over as many pick-ups as it takes.
constexpr int kMatchesToWet = 81;
constexpr int kShampooSpots = 3;
/// The rinse need not find the very last bubble.
constexpr int kBubblesForgiven = 1;
constexpr int kDryOpacity = 10;

/// The held shower's picture has its long hose; this brings its head under the finger.
constexpr Vec2 kShowerShift(110, -500);
constexpr Spray kWater{{"Images/hair/tool/hair_tool_pt_", 1, 2, 0.2f}, {-41, 1137}};
constexpr Frames kSquirt{"Images/hair/tool/hair_tool_xf_", 1, 2, 0.5f};
constexpr float kPourDegrees = -75;
constexpr float kPourSeconds = 0.5f;

/// Null for a target that is no spot for shampoo.
const char* bubblePanelOf(const Node& target) {
    // The spots are named by sex, but both sexes share the panel names, because lather() searches
    // only the seated figure.
    constexpr std::pair<const char*, const char*> kPanels[] = {
        {"WomanBubblePanel_right", "BubbleRightPanel"}, {"ManBubblePanel_right", "BubbleRightPanel"},
        {"WomanBubblePanel_left", "BubbleLeftPanel"},   {"ManBubblePanel_left", "BubbleLeftPanel"},
        {"WomanBubblePanel_top", "BubbleTopPanel"},     {"ManBubblePanel_top", "BubbleTopPanel"},
    };
    for (const auto& [spot, panel] : kPanels) {
        if (target.name() == spot) return panel;
    }
    return nullptr;
}

}  // namespace

void HairSalonScene::putCapeOn(const LevelTool& cape, Node&) {
    guest_.wearCape();
    cape.showPicture(cape.row().getExtraParam());
    handOver(cape, kShower);
}

// The shower.

void HairSalonScene::pickShower(const LevelTool& shower) {
    // Whatever starts here is undone by turnShowerOff(), including the shift, which must be the
    // exact opposite.
    playBq(eBqStatus::CloseEyes);
    shower.loopSound();
    shower.showPicture(shower.row().getExtraParam());
    shower.shift(kShowerShift);
    startSpray(shower.icon(), kWater);
}

void HairSalonScene::useShower(const LevelTool& shower, Node&) {
    // The shower has two turns, wetting and rinsing, and the lather tells them apart. Rinsing
    // leaves the wetting count alone.
    if (isLathered_) return rinse(shower);
    if (++showerCount_ == kMatchesToWet) guest_.changeHair(SalonGuest::Hair::Wet);
}

void HairSalonScene::rinse(const LevelTool& shower) {
    // Tested before rinsing, so the step ends on the match after the one that leaves a single
    // bubble. finishRinsing() fades that one.
    if (guest_.bubblesLeft() <= kBubblesForgiven) {
        guest_.finishRinsing();
        turnShowerOff(shower);
        handOver(shower, visit().towel);
    } else if (const Node* water = shower.icon()->childByName(Spray::kName)) {
        const Size size = water->contentSize();
        // The box starts at the water's own origin and has half its width and height: water of 100
        // by 400 rinses an area of 50 by 200.
        guest_.rinse({water->toWorld({0, 0}), {size.width / 2, size.height / 2}});
    }
}

void HairSalonScene::turnShowerOff(const LevelTool& shower) {
    playBq(eBqStatus::OpenEyes);
    LevelTool::stopSound();
    shower.showNormalIcon();
    shower.shift(-kShowerShift);
    stopSpray(shower.icon());
}

void HairSalonScene::releaseShower(const LevelTool& shower) {
    turnShowerOff(shower);
    // The wetting count stays reached during the rinse, so without the lather test, letting go
    // then would hand over to the shampoo again.
    if (showerCount_ >= kMatchesToWet && !isLathered_) handOver(shower, visit().shampoo);
}

// The shampoo.

void HairSalonScene::useShampoo(const LevelTool& shampoo, Node& target) {
    const char* panel = bubblePanelOf(target);
    // The panel is tested first, so that a target that is no spot is neither counted as done nor
    // freezes the bottle.
    if (!panel || !beginWorkOn(shampoo, target)) return;
    playBq(eBqStatus::CloseEyes);
    const auto then = [this, shampoo, panel] { lather(shampoo, panel); };
    isMale() ? pour(shampoo, then) : squirt(shampoo, then);
}

void HairSalonScene::squirt(const LevelTool& shampoo, std::function<void()> then) {
    Sprite* bottle = addChild(Sprite::create(shampoo.row().getExtraParam()));
    // Without the picture the lather follows at once, so the wash cannot get stuck.
    if (!bottle) return then();
    bottle->setWorldPosition(shampoo.icon()->worldPosition());
    shampoo.setVisible(false);
    playFrames(bottle, kSquirt, [bottle, shampoo, then] {
        bottle->removeFromParent();
        // The tool is visible again before the lather, which may send it back to the bar.
        shampoo.setVisible(true);
        then();
    });
}

void HairSalonScene::pour(const LevelTool& shampoo, std::function<void()> then) {
    shampoo.showTouchedIcon();
    shampoo.icon()->run(act::sequence(act::rotateTo(kPourSeconds, kPourDegrees), act::rotateTo(kPourSeconds, 0),
                                      act::call(std::move(then))));
}

void HairSalonScene::lather(const LevelTool& shampoo, const char* panel) {
    playBq(eBqStatus::OpenEyes);
    guest_.lather(panel);
    shampoo.showNormalIcon();
    if (doneCount() < kShampooSpots) return offerAgain(shampoo, Again::Pulses);
    isLathered_ = true;
    // The combs and later tools count their targets afresh.
    clearDoneTargets();
    // The shower has already had its first turn and needs to be usable for the rinse.
    tool(kShower).unfreeze();
    handOver(shampoo, kShower);
}

// The towels.

void HairSalonScene::pickTowel(const LevelTool& towel) {
    playBq(eBqStatus::CloseEyes);
    towel.showPicture(towel.row().getExtraParam());
}

void HairSalonScene::useTowel(const LevelTool& towel, Node& drips) {
    // The towel works through repeated matches; the rest runs once the drips are rubbed out.
    if (!rubOut(&drips, 1, kDryOpacity)) return;
    drips.setVisible(false);
    // The towel may still be in the hand, so its picture and the guest's eyes are put right here.
    releaseTowel(towel);
    handOver(towel, kDryingTowel);
}

void HairSalonScene::releaseTowel(const LevelTool& towel) {
    playBq(eBqStatus::OpenEyes);
    towel.showNormalIcon();
}

void HairSalonScene::useDryingTowel(const LevelTool& towel, Node&) {
    // One touch is enough; then the choice of style for this role begins.
    guest_.towelDry();
    towel.finish();
    enterStep(visit().styleStatus);
}

}  // namespace kb

/*
 * Takes the woman's foot from a swipe game into three trays. The straps and the shoe listen for
 * swipes from the start; once no strap is shut, an upward swipe on the shoe takes it off and
 * brings the first tray. The second follows when the foot has been wiped. The X-ray mini-scene
 * opens after the second clamp, and the third tray comes only when it was completed; otherwise the
 * player stays at this point and can open it again with the button. The bandage ends the
 * treatment.
 */
#include "Hospital/Treatments/PreCureWomanScene.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/Effects.h"
#include "GamePlay/XRay/FootXRayScene.h"
#include "Progress/HandBookService.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

KB_REGISTER_READER(PreCureWomanScene);
REGISTER_DEV_SCENE(PreCureWomanScene);
REGISTER_HANDBOOK_ENTRY("Sprained Foot", PreCureWomanScene, false);

namespace {

constexpr int kStrapCount = 3;
// One past the strap tags 1 to 3, so that getTouchDir can tell the shoe from a strap by the tag
// alone.
constexpr int kShoeTag = 4;
constexpr int kStrapFrames = 4;
constexpr float kStrapFrameSeconds = 0.1f;
constexpr float kFirstTrayGuideSeconds = 2;
constexpr float kSteamSeconds = 3;
constexpr float kHeldScannerScale = 3.2f;
constexpr float kLineFadeSeconds = 0.3f;
constexpr Approach kFromTheLeft{0.3f, 90};
constexpr Approach kFromTheRight{0.3f, -90};

}  // namespace

TreatmentScene::Plan PreCureWomanScene::plan() const {
    return {kWomanPatient, [] { return scene(); }, kStikeezLocationPreCureWomanScene, 2};
}

void PreCureWomanScene::prepare() {
    // Stays off until backFromXRay finds that the mini-scene was left without being completed.
    find<Button>("XRayButton")->setEnabled(false);
    initShoe();
}

void PreCureWomanScene::initShoe() {
    const auto hear = [this](Node* node, int tag) {
        KBTouchDirectionTool* tool = hearSwipes(node, std::bind_front(&PreCureWomanScene::getTouchDir, this));
        tool->setTag(tag);
        return tool;
    };
    // Kept in the order of their tags, which is the order in which the finger points them out. The
    // player may open them in any order.
    for (int tag = 1; tag <= kStrapCount; ++tag) straps_.push_back(hear(find("beltNode")->childByTag(tag), tag));
    hear(find("shoe"), kShoeTag);
}

void PreCureWomanScene::getTouchDir(KBTouchDirectionTool::TouchDirection direction, KBTouchDirectionTool* tool) {
    // flyAway only hides the shoe and the straps, so their swipe tools are still there and late
    // swipes have to be dropped here.
    if (!shoeOn_) return;
    // Every swipe hides the finger; the countdown to the next one goes on where it was.
    idleGuide_.layer()->hideAll();
    idleGuide_.arm();
    if (tool->tag() != kShoeTag) {
        if (direction == KBTouchDirectionTool::Right) openStrap(*tool);
    } else if (direction == KBTouchDirectionTool::Up && !shutStrap()) {
        takeShoeOff();
    }
}

void PreCureWomanScene::openStrap(KBTouchDirectionTool& strap) {
    std::vector<std::string> frames;
    // The strap with tag 2 runs through xz_xd_2_1 to xz_xd_2_4, at 0.1 seconds a picture.
    for (int frame = 1; frame <= kStrapFrames; ++frame) {
        frames.push_back(toolPicture(format("xz_xd_%d_%d", strap.tag(), frame)));
    }
    strap.getBaseNode()->run(act::animateFiles(frames, kStrapFrameSeconds));
    // Being disabled is also the mark of an open strap: shutStrap looks for the first tool that is
    // still enabled.
    strap.setEnabled(false);
    audio::playEffect("sound/ok.mp3");
}

Node* PreCureWomanScene::shutStrap() const {
    const auto strap = std::ranges::find_if(straps_, &Widget::isEnabled);
    return strap == straps_.end() ? nullptr : (*strap)->getBaseNode();
}

void PreCureWomanScene::takeShoeOff() {
    shoeOn_ = false;
    flyAway(find("shoe"));
    flyAway(find("beltNode"));
    // No tray is open yet, so changeTray has nothing to retire here and just plays the animation.
    changeTray("popTool", [this] { initTools(); });
    idleGuide_.armFor(kFirstTrayGuideSeconds);
    audio::playEffect("sound/full_game_out.mp3");
}

void PreCureWomanScene::showMoveGuide() {
    if (!shoeOn_) return TreatmentScene::showMoveGuide();
    if (const Node* strap = shutStrap()) {
        // Half a swipe to the left, so that the finger's path has the strap at its middle. The
        // path for the shoe starts on the shoe itself.
        const Vec2 start = strap->worldPosition() - Vec2(kSwipeLength / 2 * sizeScale, 0);
        showSwipeGuide(start, {1, 0}, format("shoeGuide%d", strap->tag()));
    } else {
        showSwipeGuide(find("shoe")->worldPosition(), {0, 1}, format("shoeGuide%d", kShoeTag));
    }
}

void PreCureWomanScene::initTools() {
    const std::vector<Row> tools = {
        {.name = "ice",
         .target = "iceOnTarget",
         .onMatch = workOnce({"iceOnTarget", "useIce", kQuickly, [this] { cool(); }})},
        {.name = "tissue",
         .target = "tissueOnTarget",
         .held = {.opacity = 255},
         .onMatch = by(&PreCureWomanScene::wipe)},
    };
    setUpTray("plat", tools);
}

// Runs when the ice arrives, so the steam starts together with the animation and not after it.
void PreCureWomanScene::cool() {
    audio::playEffect("sound/steam.mp3");
    const Node* swelling = find("iceOnTarget");
    if (Particles* steam =
            kb::burstParticles(swelling->parent(), "Particles/FeverEffect.plist", swelling->position())) {
        steam->setDuration(kSteamSeconds);
    }
}

void PreCureWomanScene::wipe(TrayTool& tissue) {
    work(tissue, {"tissueOnTarget", "useTissue"}, [this] {
        praise();
        idleGuide_.arm();
        // The tissue is the last tool of its tray, so this step ends with a change of tray where
        // others unlock the next tool.
        changeTray("popTool2", [this] { initCure(); });
    });
}

void PreCureWomanScene::initCure() {
    // From here on toolMove leaves the eyes alone; the touch listener still turns them to the
    // finger.
    eyesFollowTools_ = false;
    const std::vector<Row> tools = {
        {.name = "xRay",
         .target = "xRayOnTarget",
         .held = {.scale = kHeldScannerScale},
         .onMatch = by(&PreCureWomanScene::scan)},
        cottonRow("cashang"),
        {.name = "shoushudao",
         .target = "cashang",
         .onPick = [this](TrayTool&) { fadeIncisionLine(255); },
         .onMatch = by(&PreCureWomanScene::cut),
         .onReset = [this](TrayTool&) { fadeIncisionLine(0); }},
        {.name = "qianzi1",
         .target = "qianziOnTarget1",
         .onMatch = workOnce(
             {.spot = "qianziOnTarget1", .animation = "qianziWork1", .approach = kFromTheLeft, .staysHidden = true})},
        {.name = "qianzi2",
         .target = "qianziOnTarget2",
         .onMatch = by(&PreCureWomanScene::clampAndLookInside),
         .onReturn = by(&PreCureWomanScene::backFromXRay)},
    };
    setUpTray("plat2", tools);
}

void PreCureWomanScene::scan(TrayTool& scanner) {
    const auto beep = [] { audio::playEffect("sound/targetLocked.mp3"); };
    work(scanner, {"xRayOnTarget", "xRayWork", kQuickly, beep}, [this] {
        playParticle();
        patient_->resetEyes();
        unlockNextTool();
    });
}

void PreCureWomanScene::fadeIncisionLine(int opacity) {
    Node* line = find("shoushuxian");
    // A scalpel dropped within the 0.3 seconds of the fade would otherwise leave two opposite
    // fades running on the line.
    line->stopAllActions();
    line->run(act::fadeTo(kLineFadeSeconds, opacity));
}

void PreCureWomanScene::cut(TrayTool& scalpel) {
    // work brings the scalpel back with growBack, which does not call onReset as glideHome does,
    // so the line has to go here. A fade still under way is stopped first.
    find("shoushuxian")->stopAllActions();
    setShown("shoushuxian", false);
    work(scalpel, {"shoushudaoOnTarget", "shoushudaoWork"}, [this] { finishStep(); });
}

void PreCureWomanScene::clampAndLookInside(TrayTool& tweezers) {
    const Work clamp{
        .spot = "qianziOnTarget2", .animation = "qianziWork2", .approach = kFromTheRight, .staysHidden = true};
    // This clamp stays the current tool, so delayToolBack finds its onReturn after the mini-scene,
    // also when the button has opened it again.
    work(tweezers, clamp, [this] {
        praise();
        openXRay();
    });
}

void PreCureWomanScene::openXRay() {
    openOver<FootXRayScene>(this);
}

void PreCureWomanScene::backFromXRay(TrayTool&) {
    Button* button = find<Button>("XRayButton");
    button->setEnabled(!xRayCompleted_);
    if (xRayCompleted_) {
        playParticle();
        changeTray("popTool3", [this] { initEnd(); });
        // The finger's time runs from the return, not from the last tray's arrival.
        idleGuide_.arm();
    } else {
        // delayToolBack has armed the guide just before this call. Disarmed, it leaves the screen
        // to the finger on the button.
        idleGuide_.disarm();
        idleGuide_.layer()->showClickGuide(button->worldPosition(), "");
    }
}

void PreCureWomanScene::initEnd() {
    const std::vector<Row> tools = {
        sutureRow("cashang"),
        {.name = "bengdai",
         .target = "bengdaiOnTarget",
         .held = {.rotation = -90},
         .onMatch = by(&PreCureWomanScene::bandage)},
    };
    setUpTray("plat3", tools);
}

void PreCureWomanScene::bandage(TrayTool& roll) {
    // The last step goes past finishStep, since endTreatment closes the tray itself and leaves for
    // the foot test.
    work(roll, {"bengdaiOnTarget", "bengdaiWork", kCalmly}, [this] { endTreatment(); });
}

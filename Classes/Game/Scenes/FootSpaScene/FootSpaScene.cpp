/*
 * Leads the guest through the foot spa, one status per step, with onMatch() passing each match to
 * the handler of the current step. Simple steps react to any match, while wiping, oiling and
 * filing go through reachesNew(), which also wants the tool close to a target not yet treated.
 * Handlers go on from the callbacks of their animations. Cooling is the exception: a repeating
 * timer counts the temperature down and itself starts the wiping. The bucket chosen early decides
 * the water's pictures until then, and the medicine comes from a mini scene that reports back
 * through hasMedicine_.
 */
#include "Game/Scenes/FootSpaScene/FootSpaScene.h"

#include "GamePlay/Mixing/MakeMedicineScene.h"
#include "Progress/GameDataService.h"
#include "Toolkit/Base/SceneManager.h"

using namespace engine;

namespace kb {

KB_REGISTER_READER(FootSpaScene);
KB_REGISTER_SCENE(FootSpa, [](int) { return FootSpaScene::scene(); });
REGISTER_DEV_SCENE(FootSpaScene);

// Used in the order rising, colored, clear: while pouring, after the medicine, and once the bath
// is warm. The pointers are kept as they are, so they must point to text that lasts, such as
// literals.
struct FootSpaScene::Water {
    Frames rising;
    const char* clear;
    const char* colored;
};

namespace {

/// The patient whose recipe the medicine follows.
constexpr int kManPatient = 1;
/// The one bucket that is not round.
constexpr int kSquareBucket = 3;
// In units of `kb::scale`.
constexpr float kBucketOnFloor = 170;
constexpr float kBucketAtFeet = 290;

// The anchors are the numbers at the end of a node's name: 2 stands for NodeAniPos2.
constexpr int kBottleAnchor = 2;
constexpr int kPetalAnchor = 3;
// Both reaches are compared with distances in world coordinates and, unlike the bucket's heights,
// are not multiplied by `kb::scale`.
constexpr float kReach = 30;
constexpr float kOilReach = 50;

// Cooling from 104 to 68 takes 36 ticks of 0.2 seconds, 7.2 seconds in all. The water clears
// halfway, at 86, after 18 ticks.
constexpr int kHot = 104;
constexpr int kWarm = 86;
constexpr int kCool = 68;
constexpr float kSecondsPerDegree = 0.2f;
// Over 36 degrees the column loses 72 units of height, so it must be at least that tall in the
// layout.
constexpr float kBarPerDegree = 2;
// The picture of digit n has the number n + 2, so a 4 is file 6.
constexpr int kFileOfDigitZero = 2;
constexpr char kCoolingTimer[] = "cooling";
// Indexed by roleIndex(), so the order has to be that of the roles.
constexpr const char* kFeetSuffixes[] = {"bb", "mm", "nh", "nr"};

constexpr Frames kStreamFrames{"Images/fs/tool/fs_tool_pt_s", 1, 2, 0.8f};
constexpr Frames kSteamFrames{"Images/fs/tool/fs_tool_xjp_rq", 1, 4, 1.2f};
constexpr Frames kBottleFrames{"Images/fs/tool/fs_tool_xj", 0, 3, 1.5f};
constexpr Frames kPetalFrames{"Images/fs/tool/fs_tool_hb", 1, 3, 1.5f};
constexpr Frames kOilFrames{"Images/fs/tool/fs_bb_jg", 1, 3, 1.5f};
constexpr Frames kClipFrames{"Images/fs/tool/fs_tool_zjd", 1, 3, 1.5f};
constexpr Frames kPuffFrames{"Images/fs/tool/fs_tool_sf", 1, 2, 0.6f};
constexpr Frames kShineFrames{"Images/fs/tool/fs_sgy", 1, 2, 0.8f};
constexpr const char* kShines[] = {"PowerSuccess1", "PowerSuccess2"};

// The icon's own position is used as a world position, here and for the glide in holdOver(). That
// holds only while the icon's parent is neither shifted nor scaled.
Vec2 middleOf(const LevelTool& tool) {
    return tool.icon()->position();
}

// The middle of the upper edge for an icon anchored at its centre: one 120 high at y 200 has its
// tip at y 260.
Vec2 tipOf(const LevelTool& tool) {
    return middleOf(tool) + Vec2(0, tool.icon()->contentSize().height / 2);
}

// Measures to the centre of the target, not to its edge, and a distance equal to the reach still
// counts.
bool isNear(Vec2 point, const Node& target, float reach) {
    return (target.toWorld(target.contentSize().center()) - point).length() <= reach;
}

// reachesNew() leaves the tool frozen only after its last target, so asked after a hit this tells
// whether the step is complete.
bool isSpent(const LevelTool& tool) {
    return tool.drag()->bLocked;
}

}  // namespace

Ref<Scene> FootSpaScene::scene() {
    // Written to the shared progress before the layout loads, so the choice is in place whenever
    // the medicine scene is opened from here.
    progress().patientIndex = kManPatient;
    return loadScene(kLayout);
}

const LevelPlan& FootSpaScene::plan() const {
    static const LevelPlan plan{.scene = eSceneID::FootSpa,
                                .source = "Classes/Game/Scenes/FootSpaScene/FootSpaScene",
                                .placement = "FootSpaScene",
                                .background = "ImageBG",
                                .opening = "ShowUI",
                                .stepRows = {1, 2, 3, 0, 0, 0, 4, 5, 0, 6, 7},
                                .choiceRows = {2, 6},
                                .beginsMissionOnce = true};
    return plan;
}

LevelEnding FootSpaScene::ending() const {
    using enum LevelEnding::Done;
    return {.done = {BeginRating, CompletePlay, ButtonSound, HideBanner, ClearAway, HideTopBar, ShowDisplay}};
}

// Kind 0 means that no bucket is chosen yet. water() would treat it as round.
void FootSpaScene::resetData() {
    bucketKind_ = 0;
    temperature_ = kHot;
}

void FootSpaScene::initUIElements() {
    resetData();
    Node* figure = find("SpriteRole" + roleName());
    bucket_ = find("SpriteCurrentBucket");
    // The first step is entered only if both nodes exist, which is why later steps use bucket_
    // without asking again.
    if (!figure || !bucket_) return;
    setShown("MainPanel", true);
    setShown("OnlyFootPanel", false);
    // The bucket passes between the guest and what lies on the guest's legs, so these are two nodes.
    setShown("Guest" + roleName(), true);
    figure->setVisible(true);
    setShown("Feet" + roleName(), true);
    setTargetRoot(figure);
    // The names are keys for the lookup and must keep their spelling. takeBucketAway() uses the
    // same ones to show the covers again.
    for (const char* cover : {"SpriteTowel", "SpriteFootCover", "SpirteFlowerCover1", "SpriteFlowerCover2"}) {
        showPart(cover, false);
    }
    bucket_->setPositionY(kBucketOnFloor * kb::scale);
    for (const char* water : {"SpriteSteam", "SpriteFillWater", "SpritePetal", "SpriteTempBG"}) setShown(water, false);
    onClick("Button_53", [this] { testReset(); });
    enterStep(kLayingTowel);
}

void FootSpaScene::testReset() {
    initUIElements();
}

// Taking the medicine before it is made sends the bottle back, ready to be taken again, and opens
// the mini scene with this level as its delegate. Finishing and skipping there both set
// hasMedicine_, so the next pick goes through.
void FootSpaScene::onPick(const LevelTool& tool) {
    if (tool.id() == kMedicine && !hasMedicine_) {
        bar().arrowVisible(false);
        tool.sendBack();
        tool.unfreeze();
        openMiniScene<MakeMedicineScene>(this);
    } else if (tool.id() == kPowder) {
        tool.stop();
        loopFrames(tool.icon(), kPuffFrames);
        tool.drag()->setResetIconWhenTouchEnded(true);
    }
}

// Only the status is looked at, so a handler that cares which tool matched has to check for
// itself, as oil() does.
void FootSpaScene::onMatch(const LevelTool& tool, Node& target) {
    switch (status()) {
        case kLayingTowel:
            return layTowel(tool, target);
        case kChoosingBucket:
            return chooseBucket(tool);
        case kPouring:
            return pour(tool);
        case kColoring:
            return colorWater(tool);
        case kStrewing:
            return strewPetals(tool);
        case kCooling:
            return startCooling(tool);
        case kWiping:
            return wipe(tool, target);
        case kOiling:
            return oil(tool, target);
        case kChoosingTable:
            return chooseTable(tool);
        case kClipping:
            return clip(tool);
        case kFiling:
            return file(tool, target);
        case kPowdering:
            return powder(tool, target);
    }
}

// Both sets are static, so the reference stays valid in callbacks that run long after the call.
const FootSpaScene::Water& FootSpaScene::water() const {
    static constexpr Water kRound{{"Images/fs/tool/fs_tool_xjp1_", 1, 4, 1.5f},
                                  "Images/fs/tool/fs_tool_xjp1_4.png",
                                  "Images/fs/tool/fs_tool_xj_6.png"};
    static constexpr Water kSquare{{"Images/fs/tool/fs_tool_xjp3_", 1, 4, 1.5f},
                                   "Images/fs/tool/fs_tool_xjp3_4.png",
                                   "Images/fs/tool/fs_tool_xj_5.png"};
    return bucketKind_ == kSquareBucket ? kSquare : kRound;
}

void FootSpaScene::showWater(const char* picture) {
    if (auto* sprite = find<Sprite>("SpriteFillWater")) sprite->setTexture(picture);
}

// The tool remains frozen over the anchor, and it is up to the caller's later callback to put it
// away or advance.
void FootSpaScene::holdOver(const LevelTool& tool, int anchor) {
    bar().removeArrow();
    tool.stop();
    tool.freeze();
    if (Node* place = find(format("NodeAniPos%d", anchor))) tool.icon()->run(act::moveTo(0.2f, place->worldPosition()));
}

bool FootSpaScene::reachesNew(const LevelTool& tool, Node& target, Vec2 point, float reach) {
    // Nearness is tested first because treatsNew() records the target. The other way round, a tool
    // passing at a distance would use it up.
    if (!isNear(point, target, reach) || !treatsNew(target)) return false;
    // The number of targets comes from the tool's own row, so there is no constant to keep in step
    // with the layout.
    if (doneCount() == std::ssize(tool.row().endNodeList)) {
        tool.finish();
    } else {
        tool.sendBack();
        tool.unfreeze();
    }
    return true;
}

// The bath.

void FootSpaScene::layTowel(const LevelTool& towel, Node& lap) {
    if (!isNear(middleOf(towel), lap, kReach)) return;
    showPart("SpriteTowel", true);
    enterStep(kChoosingBucket);
}

void FootSpaScene::chooseBucket(const LevelTool& bucket) {
    bucket.standAside();
    bucket.leaveExtraOn(bucket_);
    bucket_->setVisible(true);
    // Has to be set before the pouring starts, since pour() takes its pictures from water().
    bucketKind_ = bucket.row().getExtraParam1();
    enterStep(kPouring);
}

void FootSpaScene::pour(const LevelTool& kettle) {
    bar().removeArrow();
    kettle.standAside();
    kettle.playSound();
    setShown("SpriteStaticPT", true);
    loopFrames(find("SpriteStaticPTAni"), kStreamFrames);
    // The first picture is put in before the node is shown, so that no earlier water flashes up.
    showWater(water().rising.firstFile().c_str());
    setShown("SpriteFillWater", true);
    // The kettle leaves and the steam rises only when the bucket is full. The stream repeats
    // without end and must be stopped explicitly.
    playFrames(find("SpriteFillWater"), water().rising, [this, kettle] {
        setShown("SpriteStaticPT", false);
        if (Node* stream = find("SpriteStaticPTAni")) stream->stopAllActions();
        setShown("SpriteSteam", true);
        loopFrames(find("SpriteSteam"), kSteamFrames);
        advance(kettle, kColoring, kMedicine);
    });
}

void FootSpaScene::colorWater(const LevelTool& bottle) {
    // Until the medicine is made a match has no effect, and the step simply waits.
    if (!hasMedicine_) return;
    holdOver(bottle, kBottleAnchor);
    // The sound waits for the 0.2 seconds that holdOver() needs to bring the bottle into place.
    after(0.2f, [bottle] { bottle.playSound(); });
    playFrames(bottle.icon(), kBottleFrames, [this, bottle] {
        showWater(water().colored);
        advance(bottle, kStrewing, kPetals);
    });
}

void FootSpaScene::strewPetals(const LevelTool& petals) {
    // Runs last: 1.5 seconds of petals, then 0.8 of the bucket moving, so the feet go in after
    // about 2.3 seconds. The callbacks copy it, because this function has returned by then.
    const auto soakFeet = [this] {
        showPart("SpriteFootCover", true);
        enterStep(kCooling);
    };
    holdOver(petals, kPetalAnchor);
    appear(find("SpritePetal"), 1);
    playFrames(petals.icon(), kPetalFrames, [this, petals, soakFeet] {
        petals.putAway();
        const Vec2 atFeet(bucket_->position().x, kBucketAtFeet * kb::scale);
        bucket_->run(act::sequence(act::moveTo(0.8f, atFeet), act::call(soakFeet)));
    });
}

void FootSpaScene::startCooling(const LevelTool& thermometer) {
    bar().removeArrow();
    thermometer.standAside();
    setShown("StaticSpriteWDJ", true);
    setShown("SpriteTempBG", true);
    // cool() tests for equal temperatures, so the count must start above both marks or the bath
    // would never end. The value is shown at once because the first tick comes 0.2 seconds later.
    temperature_ = kHot;
    showTemperature();
    schedule(kCoolingTimer, kSecondsPerDegree, [this](float) { cool(); });
}

// The steps of exactly one degree are needed: a larger one could jump over 86 or 68 and miss what
// happens there.
void FootSpaScene::cool() {
    --temperature_;
    showTemperature();
    if (Node* column = find("StaticImageTemp")) {
        column->setContentSize({column->contentSize().width, column->contentSize().height - kBarPerDegree});
    }
    if (temperature_ == kWarm) clearWater();
    if (temperature_ == kCool) takeBucketAway();
}

void FootSpaScene::showTemperature() {
    // Works from the units upwards. For 104 the files are 6, 2 and 3, all visible, as `rest` is
    // 104, 10 and 1. For 99 the third `rest` is 0, which hides the leading digit, while a zero
    // inside a number stays.
    for (int place = 1, rest = temperature_; place <= 3; ++place, rest /= 10) {
        auto* digit = find<Sprite>(format("SpirteNum%d", place));
        if (!digit) continue;
        digit->setTexture(format("Images/fs/tool/fs_tool_wdj_%d.png", rest % 10 + kFileOfDigitZero));
        digit->setVisible(rest > 0);
    }
}

void FootSpaScene::clearWater() {
    if (Node* steam = find("SpriteSteam")) {
        // The endless loop of steam has to stop before the fade begins, since stopping afterwards
        // would end the fade as well.
        steam->stopAllActions();
        fadeAway(steam, 0.5f);
    }
    if (auto* feet = dynamic_cast<Sprite*>(part("SpriteFootCover"))) {
        feet->setTexture(format("Images/fs/tool/fs_tool_xjp_%s.png", kFeetSuffixes[roleIndex()]));
    }
    showWater(water().clear);
}

void FootSpaScene::takeBucketAway() {
    // Called from a tick of this very timer, which must not go on to 67 while the next step is
    // being played.
    unschedule(kCoolingTimer);
    setShown("StaticSpriteWDJ", false);
    setShown("SpriteTempBG", false);
    showPart("SpriteFootCover", false);
    showPart("SpirteFlowerCover1", true);
    showPart("SpriteFlowerCover2", true);
    // A full bucket's width to the left of zero takes it out of view at its present height. Wiping
    // begins meanwhile, without waiting for the slide.
    bucket_->run(act::moveTo(0.5f, {-bucket_->contentSize().width, bucket_->position().y}));
    enterStep(kWiping);
}

void FootSpaScene::wipe(const LevelTool& cloth, Node& petals) {
    constexpr float kSeconds = 1.5f;
    if (!reachesNew(cloth, petals, middleOf(cloth), kReach)) return;
    fadeAway(&petals, kSeconds);
    // After the last petals the next step waits for their fade. After earlier ones the cloth can
    // be used again immediately.
    if (isSpent(cloth)) after(kSeconds, [this, cloth] { advance(cloth, kOiling, kOil); });
}

void FootSpaScene::oil(const LevelTool& bottle, Node& foot) {
    constexpr float kSoakSeconds = 2;
    // The tool's id is checked before reachesNew(), so that another tool cannot use up a foot.
    if (bottle.id() != kOil || !reachesNew(bottle, foot, tipOf(bottle), kOilReach)) return;
    foot.setVisible(true);
    playFrames(&foot, kOilFrames, [&foot] { fadeAway(&foot, kSoakSeconds); });
    // 1.5 seconds of pictures and 2 of fading give 3.5 before the tables are offered.
    if (isSpent(bottle)) after(kOilFrames.seconds + kSoakSeconds, [this] { enterStep(kChoosingTable); });
}

// The close-up.

void FootSpaScene::chooseTable(const LevelTool& table) {
    // The close-up is prepared first, with the nail on and both shines off, and its panel is shown
    // last.
    table.leaveExtraOn(find("SpriteTable"));
    setShown("MainPanel", false);
    setShown("SpriteNail", true);
    setShown("PowerSuccess1", false);
    setShown("PowerSuccess2", false);
    setShown("OnlyFootPanel", true);
    enterStep(kClipping);
}

// One match cuts everything: SpriteCut takes the nail's place for 1.5 seconds and then makes way
// for the file.
void FootSpaScene::clip(const LevelTool& clipper) {
    bar().removeArrow();
    clipper.standAside();
    clipper.loopSound();
    setShown("SpriteNail", false);
    setShown("SpriteCut", true);
    playFrames(find("SpriteCut"), kClipFrames, [this, clipper] {
        setShown("SpriteCut", false);
        advance(clipper, kFiling, kFile);
    });
}

void FootSpaScene::file(const LevelTool& tool, Node& edge) {
    constexpr Vec2 kFall(20, -20);
    constexpr float kSeconds = 1.5f;
    // isFiling_ is tested first, so an edge touched while another is falling is not counted and
    // can still be filed later.
    if (isFiling_ || !reachesNew(tool, edge, tipOf(tool), kReach)) return;
    isFiling_ = true;
    // The piece drops to the right for half a second and goes on fading for one more.
    edge.run(act::moveBy(0.5f, kFall));
    fadeAway(&edge, kSeconds);
    after(kSeconds, [this, tool] {
        isFiling_ = false;
        // Read before any other edge can be filed, so the frozen tool still stands for the last
        // edge.
        if (isSpent(tool)) advance(tool, kPowdering, kPowder);
    });
}

void FootSpaScene::powder(const LevelTool& puff, Node& dust) {
    // Each match rubs in a little and returns, even the one that makes the dust opaque. It takes
    // one more match at 255 to start the ending.
    if (dust.opacity() < 255) return void(rubIn(&dust, 5, 250));
    bar().arrowVisible(false);
    puff.putAway();
    for (const char* shine : kShines) {
        setShown(shine, true);
        playFrames(find(shine), kShineFrames, {}, 3);
    }
    after(2, [this] {
        for (const char* shine : kShines) setShown(shine, false);
        showNextButton();
    });
}

}  // namespace kb

/*
 * Runs the salon level from two tables: one row per role says how that guest's visit differs, and
 * one row per group of tools says which methods answer a pick, a match and a release. onPick(),
 * onMatch() and onRelease() look up the tool's row and call through its member pointers. The
 * handlers move the level on with enterStep() or handOver(), and status() then decides what later
 * events mean. Taking the earrings off goes round the tables: it is a touch drag on the guest's
 * own sprite.
 */
#include "Game/Scenes/HairScene/HairSalonScene.h"

#include "AppShell/AppShell.h"
#include "Toolkit/Base/SceneManager.h"

using namespace engine;

namespace kb {

KB_REGISTER_READER(HairSalonScene);
KB_REGISTER_SCENE(HairSalon, [](int) { return HairSalonScene::scene(); });
REGISTER_DEV_SCENE(HairSalonScene);

namespace {

constexpr GuestLooks kDad{"Dad", "Images/hair/tool/hair_tool_jfp_bb.png", "Images/hair/tool/hair_tool_toufa_bb",
                          "Images/body/body_tf_bb.png", "Images/body/body_body2_yj.png"};
constexpr GuestLooks kMom{"Mom", "Images/hair/tool/hair_tool_jfp.png", "Images/hair/tool/hair_tool_toufa_",
                          "Images/body/body_tj.png", "Images/body/body_yj.png"};
constexpr GuestLooks kSon{"Son", "Images/hair/tool/hair_tool_jfp_nh1.png", "Images/hair/tool/hair_tool_toufa_nh",
                          "Images/body/body_body3_tj.png", "Images/body/body_body3_yj.png"};
constexpr GuestLooks kDaughter{"Daughter", "Images/hair/tool/hair_tool_jfp.png", "Images/hair/tool/hair_tool_toufa_D_",
                               "Images/body/body1_tj.png", "Images/body/body1_yj.png"};

constexpr char kWornEarrings[] = "Images/hair/tool/hair_tool_eh.png";
constexpr char kHeldEarrings[] = "Images/hair/xzt/hair_xzt_ss.png";
constexpr char kBoxArrow[] = "Arrow";
// In units of `kb::scale`.
constexpr Vec2 kBoxArrowOffset(15, 0);
// Compared with the finger's world height alone, so a drag that sinks below it counts as reaching
// the box wherever it is across the screen.
constexpr float kBoxRim = 150;
constexpr int kEars = 2;

}  // namespace

const LevelPlan& HairSalonScene::plan() const {
    // In stepRows a status has the entry at its number less one: kFemaleCut is 9, so it takes the
    // ninth entry, row 8. The zeros fill 8 and 13 to 19, which no status uses.
    static const LevelPlan kPlan{
        .scene = eSceneID::HairSalon,
        .source = "Classes/Game/Scenes/HairScene/HairSalonScene",
        .placement = kStikeezLocationHairSalonScene,
        .background = "BgImage",
        .opening = "Start",
        .stepRows = {1, 2, 3, 4, 5, 6, 7, 0, 8, 9, 11, 12, 0, 0, 0, 0, 0, 0, 0, 20},
        .choiceRows = {3, 5, 7, 12},
    };
    return kPlan;
}

LevelEnding HairSalonScene::ending() const {
    return {.ratingBegins = LevelEnding::RatingBegins::BeforePlayEnds,
            .asksWomanToRate = false,
            .soundsAfterReports = true};
}

const HairSalonScene::Visit& HairSalonScene::visit() const {
    // Ordered by roleIndex(). The table is static because the guest keeps a pointer to the looks
    // in its row.
    static constexpr Visit kVisits[] = {
        {kDad, kMaleWash, kManStyles, kMaleShampoo, kMaleTowel},
        {kMom, kEarringsOff, kWomanStyles, kFemaleShampoo, kWomanTowel},
        {kSon, kMaleWash, kBoyStyles, kMaleShampoo, kMaleTowel},
        {kDaughter, kGirlWash, kGirlStyles, kFemaleShampoo, kGirlTowel},
    };
    return kVisits[roleIndex()];
}

const HairSalonScene::Handling& HairSalonScene::handlingOf(int id) {
    using S = HairSalonScene;
    // The answer for a tool with no row, such as a style or the jewel box. Its pointers are null,
    // so callers test a pointer before calling through it.
    static const Handling kNothing{};
    // The first row that lists an id wins, so an id belongs in one row only.
    static const Handling kHandlings[] = {
        {{kCape}, nullptr, &S::putCapeOn},
        {{kShower}, &S::pickShower, &S::useShower, &S::releaseShower},
        {{kFemaleShampoo, kMaleShampoo}, nullptr, &S::useShampoo, nullptr, true},
        {{kWomanTowel, kGirlTowel, kMaleTowel}, &S::pickTowel, &S::useTowel, &S::releaseTowel, true},
        {{kDryingTowel}, nullptr, &S::useDryingTowel},
        {{kFemaleDrier, kMaleDrier}, &S::pickDrier, &S::useDrier, &S::releaseDrier},
        {{kFemaleComb}, &S::hold, &S::useFemaleComb, &S::putDown, true},
        {{kMaleComb}, &S::hold, &S::useMaleComb, &S::putDown},
        {{kDye}, &S::pickDye, &S::useDye, &S::releaseDye},
        {{kCurler}, &S::pickCurler, &S::useCurler, &S::releaseCurler, true},
        {{kFemaleScissors, kMaleScissors}, nullptr, &S::useScissors, nullptr, true},
        {{kEarrings}, &S::hold, &S::putEarringBack, &S::putDown, true},
    };
    for (const Handling& handling : kHandlings) {
        if (std::ranges::count(handling.tools, id) > 0) return handling;
    }
    return kNothing;
}

void HairSalonScene::initUIElements() {
    // Seating comes first: offerEarrings() searches the guest's figure.
    guest_.seat(*this, visit().looks);
    expressions_ = attachTimeline(this, kLayout);
    // The Man and the Boy share a towel, and its row outlives the level.
    if (FunctionData* towel = story::toolRow(visit().towel)) towel->setEndNodeRoot(visit().looks.figure);
    enterStep(visit().firstStatus);
    // Needs the status that enterStep() has just set; only the Mom row starts with the earrings.
    if (status() == kEarringsOff) offerEarrings();
}

void HairSalonScene::clearAway() {
    guest_.wearOwnClothes();
    bar().removeFunctions({});
}

void HairSalonScene::playBq(eBqStatus expression) {
    // In the order of eBqStatus, whose value is the index here; a new expression needs a name at
    // the same place.
    constexpr const char* kAnimations[] = {"OpenEyes", "CloseEyes", "AmazingBegin", "AmazingEnd"};
    if (expressions_) expressions_->play(kAnimations[static_cast<int>(expression)], false);
}

// Tools.

void HairSalonScene::onPick(const LevelTool& tool) {
    // Styles are picked like tools but have no handling, so they are caught before the lookup.
    // chooseStyle() leaves this status, after which picks go to the table again.
    if (status() == visit().styleStatus) return chooseStyle(tool.row());
    if (const auto pick = handlingOf(tool.id()).pick) (this->*pick)(tool);
}

void HairSalonScene::onMatch(const LevelTool& tool, Node& target) {
    const Handling& handling = handlingOf(tool.id());
    tool.stop();
    // Tools that keep their arrows may still turn the target down, as the curler does with the
    // left side at first, so their arrows must not go yet.
    if (!handling.keepsArrows) bar().removeArrow(&target);
    if (handling.match) (this->*handling.match)(tool, target);
}

void HairSalonScene::onRelease(const LevelTool& tool) {
    tool.stop();
    pulse(tool.id(), false);
    if (const auto release = handlingOf(tool.id()).release) (this->*release)(tool);
}

void HairSalonScene::hold(const LevelTool& tool) {
    tool.showTouchedIcon();
}

void HairSalonScene::putDown(const LevelTool& tool) {
    tool.showNormalIcon();
}

bool HairSalonScene::beginWorkOn(const LevelTool& tool, Node& target) {
    // Must come first: a target that is already done then neither freezes the tool nor counts
    // twice. The new target is included in doneCount() from here on, so handlers compare it with
    // the full number of targets.
    if (!treatsNew(target)) return false;
    bar().arrowVisible(false);
    tool.freeze();
    return true;
}

void HairSalonScene::offerAgain(const LevelTool& tool, Again again) {
    // Undoes the freeze of beginWorkOn().
    tool.unfreeze();
    if (again == Again::Pulses) pulse(tool.id());
    tool.sendBack();  // Last, so that it cannot be picked until it is home.
}

// Earrings.

void HairSalonScene::offerEarrings() {
    tool(kJewelBox).freeze();
    earrings_ = kb::find<Sprite>(guest_.figure(), "eh");
    if (!earrings_) return;
    // Taken before wearEarrings(), which moves the sprite to this place.
    earringsPlace_ = earrings_->position();
    wearEarrings();
    // A cancelled touch ends like a lifted finger, so a drag that is broken off also puts the
    // earrings back on.
    earrings_->addTouchListener({
        .began = [this](const Touch& touch) { return pickEarrings(touch.location); },
        .moved = [this](const Touch& touch) { moveEarrings(touch.location); },
        .ended = [this](const Touch&) { dropEarrings(); },
        .cancelled = [this](const Touch&) { dropEarrings(); },
        .swallows = true,
    });
}

void HairSalonScene::wearEarrings() {
    earrings_->setTexture(kWornEarrings);
    earrings_->setPosition(earringsPlace_);
    for (const Ref<Node>& arrow : earrings_->children()) showArrow(arrow.get());
}

bool HairSalonScene::pickEarrings(Vec2 finger) {
    // The listener outlives this step, so the status has to be checked on every touch.
    if (status() != kEarringsOff || !earrings_->containsWorldPoint(finger)) return false;
    earrings_->setTexture(kHeldEarrings);
    earrings_->setWorldPosition(finger);
    // The arrows are children of the earrings and would travel along under the finger.
    for (const Ref<Node>& arrow : earrings_->children()) hideArrow(arrow.get());
    const LevelTool box = tool(kJewelBox);
    // The name given to the arrow is how dropEarrings() finds it again.
    if (Node* arrow = box ? box.icon()->addChild(makeArrow()) : nullptr) {
        arrow->setName(kBoxArrow);
        arrow->setPosition(box.icon()->contentSize().center() + kBoxArrowOffset * kb::scale);
    }
    return true;
}

void HairSalonScene::moveEarrings(Vec2 finger) {
    if (status() != kEarringsOff) return;  // The drag goes on after they are in the box.
    earrings_->setWorldPosition(finger);
    // With a scale of 1, a finger at 150 is still dragging and one at 149 has reached the box.
    if (finger.y >= kBoxRim * kb::scale) return;
    // Has to run before enterStep(), since it does nothing in another status. It removes the box's
    // arrow but also puts the earrings back on the ears, so they are hidden right after.
    dropEarrings();
    earrings_->setVisible(false);
    tool(kJewelBox).showTouchedIcon();
    enterStep(kWomanWash);
}

void HairSalonScene::dropEarrings() {
    // Lifting the finger after a successful drag ends up here too, and must not bring the worn
    // earrings back into play.
    if (status() != kEarringsOff) return;
    wearEarrings();
    if (const LevelTool box = tool(kJewelBox)) box.icon()->removeChildByName(kBoxArrow);
}

void HairSalonScene::putEarringBack(const LevelTool& earrings, Node& ear) {
    if (!beginWorkOn(earrings, ear)) return;
    // The ear already holds its earring as a hidden child.
    for (const Ref<Node>& earring : ear.children()) earring->setVisible(true);
    earrings.showNormalIcon();
    // The ear just done is counted: the first gives 1 and sends the earrings back for the other,
    // the second gives 2 and ends the level's work.
    if (doneCount() < kEars) return offerAgain(earrings, Again::Waits);
    earrings.finish();
    showNextButton();
}

}  // namespace kb

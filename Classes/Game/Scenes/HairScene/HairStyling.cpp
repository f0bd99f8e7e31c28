// The hair salon after the wash: the choice of style, drier, comb and dye, and then the curler or the scissors.
// Offsets and distances are in units of `kb::scale` unless they say otherwise.
#include "Game/Scenes/HairScene/HairSalonScene.h"

using namespace engine;

namespace kb {
namespace {

// Styles that lead to the curler; any other style leads to scissors.
constexpr int kCurlStyles[] = {618, 620, 631, 633};
constexpr float kBeat = 0.5f;
constexpr Vec2 kStroke(0, -120);

// Counted in calls of useDrier(), not in seconds, and added up over several pick-ups.
constexpr int kMatchesToDry = 121;
constexpr Vec2 kDrierShift(50, -300);
constexpr Frames kWindFrames{"Images/hair/tool/hair_tool_cfj_n_", 1, 2, 0.2f};
constexpr Spray kMaleWind{kWindFrames, {-68, 615}};
constexpr Spray kFemaleWind{kWindFrames, {-58, 670}};

constexpr int kSides = 2;
/// In plain units, unlike the other offsets.
constexpr Vec2 kFemaleCombOffset(10, 0);
constexpr Vec2 kMaleCombOffset(40, 0);
constexpr float kCombDegrees = -70;

constexpr char kDyeOnBar[] = "Images/hair/xzt/hair_xzt_hairdye_%d.png";
constexpr char kDyeInHand[] = "Images/hair/tool/hair_tool_hairdye_%d.png";
/// Of the mist, by the dye's number from 1.
constexpr Color kDyeColors[] = {{214, 107, 0}, {225, 238, 153}, {96, 45, 150},
                                {190, 37, 42}, {15, 90, 127},   {190, 37, 42}};
constexpr float kDyeInset = 20;
constexpr float kDyeDegrees = -15;
constexpr Vec2 kDyeSweep(0, -350);
constexpr Vec2 kMistPlace(-37, 172);
constexpr float kMistSeconds = 2;
constexpr int kMistPuffs = 6;
constexpr int kMistZ = 1;
constexpr int kMistTag = 1;

constexpr char kSecondCurl[] = "WomanBubblePanel_left";
constexpr float kCurlerInset = 15;
constexpr float kCurlerDegrees = -30;

// One half of the scissors. The two halves stand open at opposite angles and meet when both turn
// to 0.
struct Blade {
    const char* picture;
    int zOrder;
    float openDegrees;
};
constexpr Blade kBlades[] = {{"Images/hair/tool/hair_tool_jd_2.png", 80, 10},
                             {"Images/hair/tool/hair_tool_jd_1.png", 81, -10}};
constexpr float kBladeScale = 0.38f;
constexpr Vec2 kBladeOffset(5, -10);
constexpr float kBladeSeconds = 0.2f;
// One cut closes and opens the blades, 2 * 0.2 s, so a snip of two cuts lasts 0.8 s.
constexpr int kCutsPerSnip = 2;
constexpr int kSnips = 3;
constexpr int kHairPieces = 3;
constexpr float kFirstPieceDelay = 0.05f;
constexpr float kPieceInterval = 0.1f;
constexpr float kBelowWindow = -200;

Color dyeColor(int number) {
    // Numbers start at 1 and the array at 0, so dye 1 takes the first color. A number outside 1 to
    // 6, such as 0, gives white instead of reading past the array.
    return number >= 1 && number <= std::ssize(kDyeColors) ? kDyeColors[number - 1] : kWhite;
}

/// Down, up and down again.
Action combing() {
    // The last move is down again, so the comb ends one stroke below its start and has to be sent
    // back or handed over from there.
    const Action down = act::moveBy(kBeat, kStroke * kb::scale);
    return act::sequence(down, act::moveBy(kBeat, -kStroke * kb::scale), down);
}

Action turnedFor(const Action& work, float degrees) {
    // Both turns are to absolute angles, so the tool ends upright whatever its angle was. They add
    // a second to the work: combing takes 1.5 s and becomes 2.5 s.
    return act::sequence(act::rotateTo(kBeat, degrees), work, act::rotateTo(kBeat, 0));
}

// The blade is a child of the level, not of the scissors, which are hidden meanwhile. It removes
// itself after its cuts; if its picture fails to load, the snip goes on without it.
void snip(Node& level, const Blade& blade, Vec2 place) {
    Sprite* sprite = level.addChild(Sprite::create(blade.picture), blade.zOrder);
    if (!sprite) return;
    sprite->setScale(kBladeScale);
    sprite->setRotation(blade.openDegrees);
    sprite->setWorldPosition(place + kBladeOffset * kb::scale);
    const Action cut = act::sequence(act::rotateTo(kBladeSeconds, 0), act::rotateTo(kBladeSeconds, blade.openDegrees));
    sprite->run(act::sequence(act::repeat(cut, kCutsPerSnip), act::removeSelf()));
}

}  // namespace

void HairSalonScene::chooseStyle(const FunctionData& style) {
    // The row is kept by address, so it must outlive the styling. The comb, dye, curler and
    // scissors steps read it without a null test and rely on the choice being made first.
    style_ = &style;
    const bool isCurled = std::ranges::count(kCurlStyles, style.id()) > 0;
    // The curl test comes first: style 620 goes to kCurls for any role, and only the other styles
    // are split by sex.
    enterStep(isCurled ? kCurls : isMale() ? kMaleCut : kFemaleCut);
    guest_.changeHair(SalonGuest::Hair::Damp);
}

void HairSalonScene::finishHair() {
    // Reached from the last curl or the last snip. Only the Woman has a step left after it.
    guest_.changeHair(style_->getTouchedIcon());
    role() == Role::Woman ? enterStep(kEarringsBack) : showNextButton();
}

// The drier.

void HairSalonScene::pickDrier(const LevelTool& drier) {
    playBq(eBqStatus::AmazingBegin);
    drier.loopSound();
    drier.showTouchedIcon();
    // releaseDrier() shifts back by the same amount; unless the two match, the icon drifts with
    // every pick-up.
    drier.shift(kDrierShift);
    startSpray(drier.icon(), drier.id() == kMaleDrier ? kMaleWind : kFemaleWind);
}

void HairSalonScene::useDrier(const LevelTool&, Node&) {
    // Equality makes the change happen once, on the 121st match; further matches only raise the
    // count.
    if (++drierCount_ == kMatchesToDry) guest_.changeHair(SalonGuest::Hair::BlowDried);
}

void HairSalonScene::releaseDrier(const LevelTool& drier) {
    playBq(eBqStatus::AmazingEnd);
    LevelTool::stopSound();
    drier.showNormalIcon();
    drier.shift(-kDrierShift);
    stopSpray(drier.icon());
    // The count may have run past the mark by now, hence the wider test. Nothing resets it, so 100
    // matches in one hold and 21 in the next are enough. The comb is offered only once the drier
    // is let go.
    if (drierCount_ >= kMatchesToDry) handOver(drier, drier.id() == kMaleDrier ? kMaleComb : kFemaleComb);
}

// The combs.

void HairSalonScene::useFemaleComb(const LevelTool& comb, Node& target) {
    if (!beginWorkOn(comb, target)) return;
    comb.placeOn(target);
    comb.icon()->setPosition(comb.icon()->position() + kFemaleCombOffset);
    // The callback runs long after this call has returned, so it captures the tool by value.
    comb.icon()->run(act::sequence(turnedFor(combing(), kCombDegrees), act::call([this, comb] {
                                       if (doneCount() == kSides) return finishCombing(comb);
                                       comb.showNormalIcon();
                                       offerAgain(comb, Again::Waits);
                                   })));
}

void HairSalonScene::useMaleComb(const LevelTool& comb, Node& target) {
    // There is a single stroke on a single target, so nothing is counted and the tool is frozen
    // directly. onMatch() has already taken the arrow away.
    comb.freeze();
    comb.placeOn(target);
    comb.shift(kMaleCombOffset);
    comb.icon()->run(act::sequence(combing(), act::call([this, comb] { finishCombing(comb); })));
}

void HairSalonScene::finishCombing(const LevelTool& comb) {
    // The curler and the scissors count their own targets, and the curler takes a count of 0 to
    // mean that no side is curled yet.
    clearDoneTargets();
    guest_.changeHair(SalonGuest::Hair::Combed);
    comb.showNormalIcon();
    // The dye shows the number that belongs to the chosen style before its turn comes.
    tool(kDye).showPicture(format(kDyeOnBar, style_->getExtraParam1()));
    handOver(comb, kDye);
}

// The dye.

void HairSalonScene::pickDye(const LevelTool& dye) {
    playBq(eBqStatus::CloseEyes);
    dye.showPicture(format(kDyeInHand, style_->getExtraParam1()));
}

void HairSalonScene::useDye(const LevelTool& dye, Node& target) {
    Sprite& can = *dye.icon();
    dye.freeze();
    // Puts the can to the right of the target, its own width away less the inset: at a scale of 1,
    // a can 100 wide stands 80 away.
    can.setWorldPosition(target.worldPosition() + Vec2(can.contentSize().width - kDyeInset * kb::scale, 0));
    can.run(act::sequence(act::rotateTo(kBeat, kDyeDegrees), act::call([this, dye] { sprayDye(dye); })));
}

void HairSalonScene::sprayDye(const LevelTool& dye) {
    Sprite& can = *dye.icon();
    dye.playSound();
    // Runs beside the timer below and is over in 1 s, while the mist lasts 2 s. For a male cut the
    // can stays where it is.
    if (status() != kMaleCut) can.run(act::moveBy(2 * kBeat, kDyeSweep * kb::scale));
    // Started before the mist is made, so that the step still ends if the mist's picture is
    // missing.
    can.run(act::after(kMistSeconds, [this, dye] { finishDyeing(dye); }));

    Sprite* mist = can.addChild(Sprite::create(dye.row().getExtraParam()), kMistZ, kMistTag);
    if (!mist) return;
    mist->setColor(dyeColor(style_->getExtraParam1()));
    // The mist is a child of the can, which leans by -15 degrees; turning it by 15 keeps it level.
    mist->setRotation(-kDyeDegrees);
    mist->setPosition(kMistPlace * kb::scale);
    mist->run(act::sequence(act::blink(kMistSeconds, kMistPuffs), act::removeSelf()));
}

void HairSalonScene::finishDyeing(const LevelTool& dye) {
    guest_.changeHair(style_->getExtraParam());
    dye.icon()->setRotation(0);
    // Called directly to open the eyes and bring back the bar picture, as the work ends on a timer
    // and not on a release.
    releaseDye(dye);
    // Curls are tested first because they do not depend on the guest's sex.
    handOver(dye, status() == kCurls ? kCurler : isMale() ? kMaleScissors : kFemaleScissors);
}

void HairSalonScene::releaseDye(const LevelTool& dye) {
    playBq(eBqStatus::OpenEyes);
    dye.showPicture(format(kDyeOnBar, style_->getExtraParam1()));
}

// The curler. The picture after the first curl has its curls on the right, so that side goes first.

void HairSalonScene::pickCurler(const LevelTool& curler) {
    playBq(eBqStatus::AmazingBegin);
    curler.showTouchedIcon();
    // Until the right side is done, the left one must not invite a touch that useCurler() would
    // ignore.
    if (Node* later = doneCount() == 0 ? find(kSecondCurl) : nullptr) bar().arrowVisible(false, later);
}

void HairSalonScene::useCurler(const LevelTool& curler, Node& target) {
    // Stands before beginWorkOn(), which would otherwise count the left side as done.
    if (doneCount() == 0 && target.name() == kSecondCurl) return;
    if (!beginWorkOn(curler, target)) return;
    // From the target's place to its right edge if that place is its middle, less the inset: a
    // width of 200 at a scale of 1 gives 85.
    const float across = target.contentSize().width / 2 - kCurlerInset * kb::scale;
    curler.icon()->setWorldPosition(target.worldPosition() + Vec2(across, 0));
    curler.icon()->run(act::sequence(turnedFor(act::moveBy(2 * kBeat, kStroke * kb::scale), kCurlerDegrees),
                                     act::call([this, curler] { finishCurl(curler); })));
}

void HairSalonScene::finishCurl(const LevelTool& curler) {
    releaseCurler(curler);
    // After the first side the count is 1, so the half-curled picture is shown and the curler goes
    // back; at 2 the hair is finished.
    if (doneCount() < kSides) {
        guest_.changeHair(style_->getDisableIcon());
        return offerAgain(curler, Again::Waits);
    }
    curler.finish();
    finishHair();
}

void HairSalonScene::releaseCurler(const LevelTool& curler) {
    playBq(eBqStatus::AmazingEnd);
    curler.showNormalIcon();
}

// The scissors.

void HairSalonScene::useScissors(const LevelTool& scissors, Node& target) {
    if (!beginWorkOn(scissors, target)) return;
    playBq(eBqStatus::AmazingBegin);
    // The two blades play in place of the tool, and finishSnip() shows it again.
    scissors.setVisible(false);
    scissors.playSound();
    for (const Blade& blade : kBlades) snip(*this, blade, target.worldPosition());
    dropHairPieces(target.worldPosition());
    // Must last as long as the cuts in snip(), 0.8 s; a shorter wait would bring the scissors back
    // while the blades still move.
    run(act::after(kCutsPerSnip * 2 * kBladeSeconds, [this, scissors] { finishSnip(scissors); }));
}

void HairSalonScene::dropHairPieces(Vec2 from) {
    // The fall takes 1 s, and the full turn is over in its first half.
    const Action fall =
        act::together(act::moveTo(2 * kBeat, {from.x, kBelowWindow * kb::scale}), act::rotateBy(kBeat, 360));
    for (int index = 0; index < kHairPieces; ++index) {
        // The disabled icon serves as a prefix here, and the pieces are numbered from 1 to 3.
        Sprite* piece = addChild(Sprite::create(format("%s%d.png", style_->getDisableIcon().c_str(), index + 1)));
        if (!piece) continue;
        piece->setWorldPosition(from);
        piece->setVisible(false);
        // The pieces appear after 0.05, 0.15 and 0.25 s. The last is gone at 1.25 s, so pieces are
        // still falling when the scissors return at 0.8 s.
        piece->run(
            act::sequence(act::delay(kFirstPieceDelay + index * kPieceInterval), act::show(), fall, act::removeSelf()));
    }
}

void HairSalonScene::finishSnip(const LevelTool& scissors) {
    playBq(eBqStatus::AmazingEnd);
    scissors.setVisible(true);
    if (doneCount() < kSnips) return offerAgain(scissors, Again::Pulses);
    scissors.finish();
    finishHair();
}

}  // namespace kb

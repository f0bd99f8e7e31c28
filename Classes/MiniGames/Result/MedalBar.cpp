/*
 * Shows a game's progress between two medals and plays out the experience gained. If the level
 * stays the same, the bar fills and reports that it has settled. A new level starts a celebration
 * instead: a veil and a large medal appear, the bonus is paid, and a tap sends the medal to the
 * old one's place and refills the bar. The steps follow one another through callbacks and matched
 * timings, so a changed duration can affect its neighbours.
 */
#include "MiniGames/Result/MedalBar.h"

#include "AppShell/AppShell.h"
#include "AppShell/Utilities/MiniGameFonts.h"
#include "MiniGames/Common/Pieces.h"
#include "MiniGames/MiniGameService.h"

using namespace engine;
using namespace arcade;

namespace {

constexpr int kMedalBonus = 50;
constexpr float kPercentPerSecond = 60;
constexpr int kNightZ = 5;
constexpr int kMedalZ = 10;
/// The veil's centre lies this far below the middle of the design height.
constexpr float kNightDrop = 125;
constexpr float kTextBox = 250;
constexpr Color kBonusColor(240, 230, 0);
/// From level 2 on.
constexpr const char* kMedalNames[] = {"COPPER", "SLIVER", "  GOLD", "RAINBOW"};

// A place is a fraction of the medal's size. The sparkle starts at scale 0, then keeps swinging
// between its full and small scales, and the wait comes round again in each cycle.
struct Sparkle {
    Vec2 place;
    float wait, fullScale, stay, shrinkSeconds, smallScale, degreesPerSecond;
};

constexpr Sparkle kSparkles[] = {
    {{0.2727f, 0.9450f}, 0, 1, 2, 1.6f, 0.5f, 30},
    {{0.8576f, 0.6269f}, 0.3f, 0.6f, 1.5f, 1.5f, 0.4f, 45},
    {{0.7697f, 0.1407f}, 0, 0.8f, 2.5f, 1.4f, 0.3f, 35},
};

int percentOf(float progress) {
    // The whole part counts levels and the rest is the progress within one: 2.25 gives 25. A whole
    // number gives 0, not 100.
    return static_cast<int>((progress - std::floor(progress)) * 100);
}

void addSparkle(Node* medal, const Sparkle& sparkle) {
    Sprite* sprite = addPicture(medal, "ui_ssgt.png", medal->contentSize().at(sparkle.place));
    sprite->setName("sparkle");
    sprite->setScale(0);
    sprite->run(act::forever(act::rotateBy(1, sparkle.degreesPerSecond)));
    sprite->run(
        act::forever(act::sequence(act::delay(sparkle.wait), act::scaleTo(0.3f, sparkle.fullScale),
                                   act::delay(sparkle.stay), act::scaleTo(sparkle.shrinkSeconds, sparkle.smallScale))));
}

Label* addText(Node* parent, const std::string& text, float size, Vec2 at) {
    Label* label = parent->addChild(Label::create(text, getFont("Berlin Sans FB Demi"), size * sizeScale));
    label->setPosition(at);
    return label;
}

/// A line of the congratulation, centred in its square box.
Label* addBoxedText(Node* parent, const std::string& text, Vec2 at) {
    Label* label = addText(parent, text, 25, at);
    label->setBox({kTextBox * sizeScale, kTextBox * sizeScale});
    label->setAlignment(TextAlignment::Center);
    label->setVerticalAlignment(VerticalAlignment::Center);
    return label;
}

}  // namespace

// addMedal measures frame_ and reads gameId_, so the class must declare both before the medals:
// members are initialised in the order of their declaration, not of this list.
MedalBar::MedalBar(int gameId, std::function<void(int)> onBonus, std::function<void()> onSettled)
    : gameId_(gameId),
      onBonus_(std::move(onBonus)),
      onSettled_(std::move(onSettled)),
      frame_(addChild(picture("ui_jsjd.png"))),
      bar_(addChild(ProgressTimer::create(picture("ui_jsjd_1.png"), ProgressTimer::Type::Bar))),
      medal_(addMedal(false)),
      nextMedal_(addMedal(true)) {
    bar_->setMidpoint({0, 0.5f});
}

Sprite* MedalBar::addMedal(bool next) {
    Sprite* medal = addChild(miniGames().createMedal(gameId_, next), next ? kMedalZ : 0);
    // Half of each width puts the medal's edge against the frame's end. A frame of 300 and a medal
    // of 60 give 180 to either side.
    const float distance = (frame_->contentSize().width + medal->contentSize().width) / 2;
    medal->setPositionX(next ? distance : -distance);
    return medal;
}

void MedalBar::gain(int experience) {
    // Has to be read before the experience is added, as the animation needs both ends of the gain.
    const float before = miniGames().getNowExpPercent(gameId_);
    miniGames().addMedalExp(gameId_, experience);
    const float after = miniGames().getNowExpPercent(gameId_);
    endPercent_ = percentOf(after);

    // From 1.75 to 2.25 the bar runs from 75 to 100, which takes 25 / 60 = 0.42 seconds, and
    // endPercent_ keeps the 25 for after the celebration. A gain of several levels still fills the
    // bar and celebrates once.
    const bool levelledUp = std::floor(after) > std::floor(before);
    const int goal = levelledUp ? 100 : endPercent_;
    bar_->setPercentage(percentOf(before));
    bar_->run(act::sequence(act::delay(0.4f), act::progressTo((goal - percentOf(before)) / kPercentPerSecond, goal),
                            act::call([this, levelledUp] { levelledUp ? medalUpCallBack() : onSettled_(); })));
}

void MedalBar::medalUpCallBack() {
    nextMedal_->setVisible(false);
    addNight();
    // The experience is already added, so this is the new level. The pictures start one lower:
    // level 2 shows number 1.
    const int level = miniGames().getMedalLevle(gameId_, false);
    // Over the veil, which covers the bar.
    bigMedal_ = addPicture(parent(), format("ui_jbb_%d.png", level - 1), onPanel(nextMedal_), kMedalZ);
    // Makes the large medal start at exactly the size of the next one, for each axis by itself: 60
    // over 300 gives 0.2. continuLevelUp shrinks it back to the same scale.
    smallScale_ = {nextMedal_->contentSize().width / bigMedal_->contentSize().width,
                   nextMedal_->contentSize().height / bigMedal_->contentSize().height};
    bigMedal_->setScaleX(smallScale_.x);
    bigMedal_->setScaleY(smallScale_.y);
    const Action arrive = act::together(act::scaleTo(1, 1), act::moveTo(1, position()));
    bigMedal_->run(act::sequence(act::delay(0.5f), act::eased(ease::backOut, arrive)));

    // As a child of the medal, the light moves and scales with it, and its negative order keeps it
    // behind.
    Sprite* light = addPicture(bigMedal_, "ui_sgt.png", bigMedal_->contentSize().center(), -1);
    light->setScale(0);
    light->run(act::scaleTo(0.1f, 1));
    light->run(act::forever(act::rotateBy(6, 360)));
}

Vec2 MedalBar::onPanel(const Node* medal) const {
    // Turns a place on the bar into one on its parent, where the large medal lives. This holds
    // while the bar itself is neither scaled nor rotated.
    return position() + medal->position();
}

/// The veil of the celebration lies on the panel, and moves and scales with it.
void MedalBar::addNight() {
    night_ = parent()->addChild(MINIGAMEUI::MiniGamePopLayer::create(), kNightZ);
    night_->setIsSelfDismiss(false);
    night_->setName("celebration");
    night_->setPlacedByCorner(false);
    night_->setAnchor({0.5f, 0.5f});
    night_->setPosition(parent()->contentSize().width / 2, kMiniGameSizeDevice.height / 2 - kNightDrop * sizeScale);
    // The next step comes after 0.5 + 0.95 = 1.45 seconds, just as the large medal lands at 0.5 +
    // 1 = 1.5.
    night_->run(act::sequence(act::fadeIn(0.5f), act::after(0.95f, [this] { medalUpCallBack1(); })));
}

void MedalBar::medalUpCallBack1() {
    for (const Sparkle& sparkle : kSparkles) addSparkle(bigMedal_, sparkle);
    addCongratulation();
    // Called without a check, like onSettled_, so the owner must supply both.
    onBonus_(kMedalBonus);

    // Covers the whole veil to catch the tap. It is added only now, so the celebration cannot be
    // skipped while the medal is still on its way.
    Widget* anywhere = night_->addChild(Widget::create());
    anywhere->setName("continue");
    anywhere->setContentSize(night_->contentSize());
    anywhere->setPosition(night_->contentSize().center());
    anywhere->setTouchEnabled(true);
    anywhere->setOnClick([this] { continuLevelUp(); });
}

void MedalBar::addCongratulation() {
    // Valid for levels 2 to 5: level 2 gives index 0 and level 5 the last name.
    const std::string name = kMedalNames[miniGames().getMedalLevle(gameId_, false) - 2];
    const Vec2 top = share(night_, 0.5f, 1) - Vec2(0, QNAD::getAdHeight());
    Label* title = addBoxedText(night_, name + " TROPHY!", top);
    title->setName("trophyTitle");
    const float height = title->contentSize().height;
    // Both boxed lines are placed by their centres. With a height of 250, this one lies 150 below
    // the top and the line added next 112.5, so that one reads first.
    title->setPositionY(top.y - 0.6f * height);
    addBoxedText(night_, "You earned a", top - Vec2(0, 0.45f * height))->setName("earned");
    addText(night_, format("+%d", kMedalBonus), 35, designPoint(0.45f, 0.2f))->setTextColor(kBonusColor);
    addPicture(night_, "gem1.png", designPoint(0.62f, 0.2f))->setScale(1.2f);
}

void MedalBar::continuLevelUp() {
    // Reported at the tap, before the bar has run back. The code below still uses the bar, so the
    // callback must not destroy it.
    onSettled_();
    night_->removeFromParent();
    while (Node* sparkle = bigMedal_->childByName("sparkle")) sparkle->removeFromParent();
    bigMedal_->stopAllActions();
    // The large medal comes to rest over the old one, which is then hidden, and stays there as the
    // current medal.
    bigMedal_->run(act::sequence(
        act::together(act::scaleTo(0.5f, smallScale_.x, smallScale_.y), act::moveTo(0.5f, onPanel(medal_))),
        act::on(medal_, act::hide())));
    // The wait of 0.55 seconds lets the medal's move of 0.5 finish before the full bar empties.
    bar_->run(act::sequence(act::delay(0.55f), act::progressTo(0.5f, 0), act::call([this] { continuLevelUp1(); })));
}

void MedalBar::continuLevelUp1() {
    bar_->run(act::progressTo(0.5f, endPercent_));
    // The service already counts the new level, so this is the medal after the one just won. It
    // grows once the bar has reached its end.
    nextMedal_ = addMedal(true);
    nextMedal_->setScale(0);
    nextMedal_->run(act::sequence(act::delay(0.5f), act::scaleTo(0.3f, 1)));
}

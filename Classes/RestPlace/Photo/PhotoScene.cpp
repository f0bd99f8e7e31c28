/*
 * Runs the studio up to the shot. On first entry it hangs the backdrop, brings the girl in, builds
 * one item bar with two pickers on it, and lets the shift buttons rise. Tapping one stores its tag
 * in studioMode, which from then on decides the picker, the panel and the timelines in use. Done
 * records the step in dressed_ or backdropSet_, Back does not, and both close the panel and go on
 * to showGuide. That reads the two flags to choose the next finger, and reveals the photo button
 * once both are set.
 */
#include "RestPlace/Photo/PhotoScene.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/CommonUILayer.h"
#include "Progress/HandBookService.h"
#include "RestPlace/Room/RoomResultLayer.h"
#include "Toolkit/Guides/GameGuideLayer.h"
#include "Toolkit/Toolkit.h"
#include "Town/Map/MapScene.h"

using namespace engine;

KB_REGISTER_READER(PhotoScene);
REGISTER_DEV_SCENE(PhotoScene);
REGISTER_HANDBOOK_ENTRY(PhotoScene::kTitle, PhotoScene, false);

namespace {

/// A button at the bottom of the studio, and the finger that points at it.
struct Step {
    const char* button;
    const char* guide;
};

constexpr Step kDressing = {"Bottom_1", "dressupGuide"};
constexpr Step kBackdrop = {"Bottom_2", "photobgGuide"};
constexpr Step kShot = {"Button_photo_1", "photolastGuide"};
constexpr Step kSteps[] = {kDressing, kBackdrop, kShot};
constexpr Step kShiftButtons[] = {kDressing, kBackdrop};

/// As long as the girl takes to walk in.
constexpr float kOpeningSeconds = 0.7f;
constexpr float kDoneDelay = 0.1f;
/// Only the photo button's finger waits on a timer, which a shift button or the shot cancels; the others are on their
/// way whatever the player does meanwhile.
constexpr char kShotGuideTimer[] = "photolastGuide";
constexpr float kFirstGuideDelay = 0.01f;
constexpr float kGuideDelay = 1.2f;
constexpr float kPanelLeavingSeconds = 1;

constexpr int kBackdropTypeButtons = 2;
// The prefix "Button_2" with 1 and 2 gives "Button_21" and "Button_22", tagged 20 and 21 when
// there is a shelf for each; the picker subtracts 20 again to get the shelf's index.
constexpr int kFirstBackdropTypeTag = 20;

PhotoBgDataService& backdrops() {
    return *PhotoBgDataService::getInstance();
}

}  // namespace

PhotoScene::PhotoScene() {
    answerClicks({
        {"shiftButtonCallback", &PhotoScene::shiftButtonCallback},
        {"dressTypeSelectedCallback", &PhotoScene::dressTypeSelectedCallback},
        {"bgTypeSelectedCallback", &PhotoScene::bgTypeSelectedCallback},
        {"leftCallback", &PhotoScene::leftCallback},
        {"rightCallback", &PhotoScene::rightCallback},
        {"displayCallback", &PhotoScene::displayCallback},
        {"photoCallback", &PhotoScene::photoCallback},
        {"saveCallback", &PhotoScene::saveCallback},
        {"cancelCallback", &PhotoScene::cancelCallback},
        {"albumCallback", &PhotoScene::albumCallback},
        {"mapCallback", &PhotoScene::mapCallback},
    });
}

ActivityInfo PhotoScene::activityInfo() const {
    return {.title = kTitle,
            .restart = PhotoScene::scene,
            .place = MapScene::scene,
            .quittingUnlocks = true,
            .reportsQuitting = false};
}

void PhotoScene::onFirstEntry() {
    hangBackdrop();
    wardrobe_.bringGirlIn(*find("CharactorPanel"));
    setUpButtons();
    setUpPickers();
    // The shift buttons must not answer while they rise; showGuide enables them when the timeline
    // ends.
    setShiftButtonsEnabled(false);
    run(act::after(kOpeningSeconds, [this] { playAnimation("shiftButtonUp", [this] { showGuide(); }); }));
}

void PhotoScene::hangBackdrop() {
    fitBackground("ui_bgsyp");
    fitBackground("ui_bgsyp_0_8");
    PhotoBgSetting* layer = find("PhotoBgPanel")->addChild(PhotoBgInterface::createPhotoBg(), 0, kBackdropTag);
    // The delegate has to be set first, as the next line goes through backdrop_. The stored
    // backdrop shows from the start, but backdropSet_ stays false until Done.
    setBgDelegate(layer);
    if (backdrop_) backdrop_->initPhotoBg(backdrops().getUserPhotoBgItems());
    kb::KBUIHelper::fixNodeWithContentMode(layer, this, kb::KBUIHelper::ContentMode::AspectFill);
}

void PhotoScene::setUpButtons() {
    Node* bannerStrip = find("UpperPanel");
    bannerStrip->setContentSize({bannerStrip->contentSize().width, QNAD::getAdHeight()});
    for (const char* name : {"moreButton", "miniButton", "backButton", "nextButton", "PhotoBgButtonPanel",
                             "ui_mininew_21", "ui_mininew_22", kShot.button}) {
        setShown(name, false);
    }
    // The tags are the Mode values themselves, since shiftButtonCallback casts the tapped button's
    // tag straight back: 123 becomes Dressing and 456 Backdrop.
    find(kDressing.button)->setTag(static_cast<int>(Mode::Dressing));
    find(kBackdrop.button)->setTag(static_cast<int>(Mode::Backdrop));
    onClick("nextButton", [this] { doneCallback(); });
    find<RoomResultLayer>("PhotoDisplayUILayer")->getShareButton()->setOnClick([this](Widget* sender) {
        shareCallback(sender);
    });
}

void PhotoScene::setUpPickers() {
    // The bar comes first because both pickers keep a reference to it. They share its buttons, so
    // it shows the shelf of whichever picker filled it last.
    bar_.emplace(this, layoutFile(), 0.5f);
    outfitPicker_.emplace(this, *bar_, wardrobe_.stockShelves(),
                          [this] { run(act::after(kDoneDelay, [this] { offerDone(); })); });
    const auto tryOn = [this](const PhotoBgItem& item) { reloadBg(item); };
    backdropPicker_.emplace(this, *bar_, shelvesOf(backdrops(), backdrops().getAllPhotoBgTypes(), tryOn), "Button_2",
                            kBackdropTypeButtons, kFirstBackdropTypeTag);
}

// Runs for each backdrop tried, not just on Done, so the stored choice follows the last one tried
// even when the panel is left with Back.
void PhotoScene::reloadBg(const PhotoBgItem& item) {
    if (backdrop_) backdrop_->changePhotoBgItem(item);
    backdrops().setUserPhotoBgItem(item);
}

// Before a shift button has been tapped the mode is None, which falls to the outfit picker. An
// arrow then finds no selected type and just makes its sound.
ItemPicker& PhotoScene::picker() {
    return studioMode == Mode::Backdrop ? *backdropPicker_ : *outfitPicker_;
}

void PhotoScene::shiftButtonCallback(Widget* button) {
    kb::playTouchSound();
    hideGuide();
    // Set before the panels, the timeline and picker() below, which all depend on the new mode.
    studioMode = static_cast<Mode>(button->tag());
    setShown("nextButton", false);
    setShown("backButton", true);
    setShown("DressupTypesPanel", studioMode == Mode::Dressing);
    setShown("PhotoBgButtonPanel", studioMode == Mode::Backdrop);
    // These also take the shift buttons away.
    playAnimation(studioMode == Mode::Dressing ? "typeButtonIn" : "BgButtonIn");
    picker().open();
}

// Done is on offer as soon as a backdrop type is tapped, whereas the outfit's waits for the first
// pick in the last type.
void PhotoScene::bgTypeSelectedCallback(Widget* button) {
    setShown("nextButton", true);
    backdropPicker_->selectType(button);
}

void PhotoScene::offerDone() {
    setShown("nextButton", true);
    kb::playTimeline(find("nextButton"), CommonUILayer::kLayout, "showAnimation");
}

void PhotoScene::doneCallback() {
    if (studioMode == Mode::Dressing) {
        wardrobe_.settleOn([this](int type) { return outfitPicker_->chosenItem(type); });
        setIsDressup(true);
    } else {
        // Done can come after a type was tapped but no item. Confirming tries the type's chosen
        // item, number 0 if none was picked, so that the backdrop shown and stored is the one
        // being confirmed.
        backdropPicker_->confirm();
        setIsPhotoBg(true);
    }
    closePanel();
    showGuide();
}

// Replaces ActivityScene's own back, which mapCallback calls by its qualified name, with closing
// the panel. Neither flag changes, so an earlier Done still counts.
void PhotoScene::backCallback() {
    kb::playTouchSound();
    closePanel();
    activity::reportQuit();
    if (dressed_ || backdropSet_) return showGuide();
    // With nothing confirmed, showGuide waits a mere 0.01 s, so the panel's leaving is waited out
    // here: the finger comes after about 1.01 s. With either flag set showGuide itself waits 1.2
    // s, and the line above calls it at once.
    run(act::after(kPanelLeavingSeconds, [this] { showGuide(); }));
}

// Leaves studioMode as it is, because the timeline that takes the type buttons out has to match
// the panel that was open.
void PhotoScene::closePanel() {
    setShown("nextButton", false);
    setShown("backButton", false);
    bar_->hide();
    playAnimation(studioMode == Mode::Dressing ? "typeButtonOut" : "BgButtonOut", [this] { shifButtonUp(); });
}

void PhotoScene::shifButtonUp() {
    // Needed although the buttons were disabled before: after Done, showGuide has already enabled
    // them, and they would answer on their way up.
    setShiftButtonsEnabled(false);
    playAnimation("shiftButtonUp", [this] { setShiftButtonsEnabled(true); });
}

/// The photo button, which comes and goes with them, answers while they come back.
void PhotoScene::setShiftButtonsEnabled(bool enabled) {
    for (const Step& step : kShiftButtons) find<Widget>(step.button)->setTouchEnabled(enabled);
}

void PhotoScene::showGuide() {
    setShiftButtonsEnabled(true);
    // A finger stays where it is first put, and the first call comes when the buttons are in their places.
    for (const Step& step : kSteps) {
        const Node* button = find(step.button);
        guides().showClickGuide(button->toWorld(button->contentSize().center()), step.guide);
    }
    // Placing the fingers comes before hiding them, so that afterwards just the one that is due
    // appears, after its delay.
    guides().hideAll();
    // The outfit is pointed at first, even if the backdrop was confirmed before it; in that case
    // the finger takes 1.2 s instead of 0.01 s.
    if (!dressed_) return pointLater(kDressing.guide, backdropSet_ ? kGuideDelay : kFirstGuideDelay);
    if (!backdropSet_) return pointLater(kBackdrop.guide, kGuideDelay);
    setShown(kShot.button, true);
    scheduleOnce(kShotGuideTimer, kGuideDelay, [this](float) { guides().showGuide(kShot.guide); });
}

void PhotoScene::pointLater(const char* guide, float seconds) {
    run(act::after(seconds, [this, guide] { guides().showGuide(guide); }));
}

void PhotoScene::hideShotGuide() {
    unschedule(kShotGuideTimer);
    guides().hideGuide(kShot.guide);
}

void PhotoScene::hideGuide() {
    hideShotGuide();
    guides().hideAll();
}

GameGuideLayer& PhotoScene::guides() {
    return *find<GameGuideLayer>("GameGuideLayer");
}

/*
 * Puts the rating dialog on the overlay and acts on the vote. showRating decides whether to ask,
 * places the dialog and starts its entrance at once or after a delay; both buttons close it
 * through closeRating. The tag kept in raingTag is how later calls find the open dialog. Two marks
 * are stored: that the dialog was shown, and that a good vote was given.
 */
#include "Progress/Overlays/RatingBarService.h"

#include "AppShell/AppShell.h"
#include "AppShell/Popups/PictureButton.h"
#include "Engine/Engine.h"
#include "Progress/Stored.h"
#include "Toolkit/Transitions/NotificationScene.h"

using namespace engine;

namespace kb {
namespace {

const Stored<std::string> kWasShown{"RatingBarService_IsShow"};
const Stored<std::string> kWasRatedWell{"RatingBarService_pNotNow"};

constexpr int kFilledStarTag = 10;
// Star positions count from 0, so 2 is the third star.
constexpr int kThreeStars = 2;
constexpr float kStarGap = 9;
constexpr int kVeilOpacity = 100;

void report(const char* event) {
    QNSpread::flurryLogEventForApp(event, false);
}

std::string captionPicture(int starIndex) {
    // Picture 1 is the heading, so the captions of the five stars are 2 to 6.
    return format("rating/ui_wz_%d.png", starIndex + 2);
}

Layer* openDialog() {
    return NotificationScene::getInstance()->childByTag<Layer>(RatingBarService::raingTag);
}

}  // namespace

void RatingBarService::showRating(bool force, float delay) {
    // force overrides only the mark of an earlier showing; the remote switch and a dialog already
    // open still prevent a new one.
    if (!AppConfig::getInstance()->getIsRatingPage() || (!force && kWasShown.get() == "1") || openDialog()) return;
    const Ref<RatingBarLayer> dialog = RatingBarLayer::create();
    if (!dialog) return;
    raingTag = NotificationScene::getInstance()->setCenterNode(dialog);
    if (delay > 0.01f) {
        // Until then the dialog sits on the overlay with its panel at scale 0, and already counts
        // as open and as shown.
        dialog->scheduleOnce("showLayer", delay, [layer = dialog.get()] { layer->showLayer(); });
    } else {
        dialog->showLayer();
    }
    report("RD_ShowReviewDialog");
    kWasShown.set("1");
}

bool RatingBarService::isNotNow() {
    // onClickOk writes "1" for three stars or more. From then on the overload without force no
    // longer forces, and the mark left by the first showing stops it.
    return kWasRatedWell.get().empty() || kWasRatedWell.get() == "0";
}

void RatingBarService::closeRating() {
    Layer* dialog = openDialog();
    if (!dialog) return;
    dialog->setTouchEnabled(false);
    dialog->removeFromParent();
}

bool RatingBarLayer::init() {
    setColor(kBlack);
    panel_ = placeOnPanel(this, Sprite::create("rating/ui_dbt.png"), {0.5f, 0.5f});
    if (!panel_) return false;
    panel_->setScale(0);
    placeOnPanel(panel_, Sprite::create("rating/ui_wz_1.png"), {0.5f, 0.81f});
    placeOnPanel(panel_, createPictureButton("ratingLater", "rating/ui_later_2.png"), {0.27f, 0.22f})
        ->setOnClick([this] { onClickClose(); });
    placeOnPanel(panel_, createPictureButton("ratingVote", "rating/ui_vote_1.png"), {0.7f, 0.22f})->setOnClick([this] {
        onClickOk();
    });
    addStars();
    caption_ = placeOnPanel(panel_, Sprite::create(captionPicture(0)), {0.5f, 0.42f});
    if (!caption_) return false;
    caption_->setVisible(false);
    setTouchEnabled(true);
    return true;
}

void RatingBarLayer::addStars() {
    stars_ = placeOnPanel(panel_, Menu::create(), {0.5f, 0.55f});
    for (int index = 0; index < kStarCount; ++index) {
        const auto star =
            MenuItem::createFromPictures("rating/ui_xx.png", "", [this, index](MenuItem*) { onClickStar(index); });
        star->setName(format("ratingStar%d", index + 1));
        // The tag is the star's position, which onClickStar compares with the chosen one.
        stars_->addChild(star, 0, index);
        if (Node* filled = placeOnPanel(star, Sprite::create("rating/ui_xxx.png"), {0.5f, 0.5f}, 1))
            filled->setTag(kFilledStarTag);
    }
    stars_->arrangeInRow(kStarGap * kb::scale);
}

void RatingBarLayer::showLayer() {
    panel_->run(act::eased(ease::bounceOut, act::scaleTo(0.3f, 1)));
    run(act::fadeTo(0.2f, kVeilOpacity));
}

void RatingBarLayer::onClickStar(int index) {
    if (std::exchange(chosen_, index) == index) return;
    // A tap on the third star, index 2, fills the stars tagged 0, 1 and 2 and empties 3 and 4.
    for (const Ref<Node>& star : stars_->children()) star->childByTag(kFilledStarTag)->setVisible(star->tag() <= index);
    caption_->setTexture(captionPicture(index));
    caption_->setVisible(true);
}

void RatingBarLayer::onClickOk() {
    RatingBarService::closeRating();
    // chosen_ starts at 4, so a vote without a tap on a star counts as five stars.
    if (chosen_ >= kThreeStars) kWasRatedWell.set("1");
    if (chosen_ < kThreeStars) {
        QNSpread::sendRatingEmail();
    } else if (chosen_ == kThreeStars) {
        report("RD_ThirdStarsRecived");
        platform::showMessageBox(format("Thanks for you feedback on %s!", QNSpread::getAppName().c_str()),
                                 "Thank You!");
    } else {
        QNSpread::gotoRateApp();
        report("RD_HighStarGotoAppStore");
    }
    report("RD_VoteBtnClickOnReviewDialog");
}

void RatingBarLayer::onClickClose() {
    report("RD_LaterBtnClickOnReviewDialog");
    RatingBarService::closeRating();
}

}  // namespace kb

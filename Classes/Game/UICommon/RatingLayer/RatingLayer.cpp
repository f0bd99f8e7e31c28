/*
 * Lets the player choose one to five stars and acts on the choice only when the pop-up is closed.
 * Tapping a star records its number and repaints the row, so the choice can still change. The tick
 * box and a given rating both write the player flag that layerWithCSLoader reads before it builds
 * another pop-up.
 */
#include "Game/UICommon/RatingLayer/RatingLayer.h"

#include "AppShell/AppShell.h"
#include "Game/Story.h"

using namespace engine;

namespace kb {

KB_REGISTER_READER(RatingLayer);

namespace {

constexpr char kSource[] = "Classes/Game/UICommon/RatingLayer/RatingLayer";
constexpr int kStarCount = 5;
constexpr int kStarsForTheStore = 4;

/// The nodes that show words, and their pictures; the gap takes the language's letter.
constexpr std::pair<const char*, const char*> kWordings[] = {
    {"SpriteLogo", "Images/ui/ui_tck_bt_%s.png"},
    {"SpriteContent", "Images/ui/ui_tck_z_%s_1.png"},
    {"SpirteHint", "Images/ui/ui_tck_z_%s_2.png"},
};

void report(const char* event) {
    QNSpread::flurryLogEventForApp(event, false);
}

}  // namespace

Ref<RatingLayer> RatingLayer::layerWithCSLoader() {
    if (!story::player().getShowRatingLayer() || !AppConfig::getInstance()->getIsRatingPage()) return nullptr;
    return loadLayout<RatingLayer>(kLayout, windowSize());
}

void RatingLayer::initAndOpen(std::function<void()> onClose) {
    onClose_ = std::move(onClose);
    onClick("ButtonClose", [this] { onClickButtonClose(); });
    onClick("ButtonCheck", [this] { onClickButtonCheck(); });
    bindStars();
    fixLanguageSprite();
    report("RD_ShowReviewDialog");
}

void RatingLayer::bindStars() {
    for (int number = 1; number <= kStarCount; ++number) {
        auto* star = dynamic_cast<Button*>(findByName(format("ButtonStar%d", number)));
        // A missing star is skipped, so the others still work; the count after the loop reports
        // the gap.
        if (!star) continue;
        star->setOnClick([this, number] { onClickButtonStar(number); });
        stars_.emplace(number, star);
    }
    if (stars_.size() != kStarCount) story::logAssertion(kSource, "initAndOpen", "a star button is missing");
}

void RatingLayer::fixLanguageSprite() {
    // The letter fills the gap in each picture name: "e" turns the logo's into
    // "Images/ui/ui_tck_bt_e.png".
    const std::string letter = localized("e", "c", "j");
    for (const auto& [name, picture] : kWordings) {
        if (auto* sprite = find<Sprite>(name)) sprite->setTexture(format(picture, letter.c_str()));
    }
}

void RatingLayer::onClickButtonStar(int count) {
    chosenStars_ = count;
    // With a count of 3, stars 1 to 3 get the first picture and stars 4 and 5 the second.
    for (const auto& [number, star] : stars_) {
        star->setPicture(number <= count ? "Images/ui/ui_tck_xx_1.png" : "Images/ui/ui_tck_xx_2.png");
    }
}

void RatingLayer::onClickButtonCheck() {
    // The first tap turns true into false, which stores "do not show" and reveals the tick; a
    // second tap takes both back.
    showAgain_ = !showAgain_;
    story::player().setShowRatingLayer(showAgain_);
    setShown("SpriteClick", !showAgain_);
}

void RatingLayer::onClickButtonClose() {
    // Zero means that no star was tapped, and the flag then stays as the tick box left it.
    if (chosenStars_ > 0) actOnStars();
    report("RD_VoteBtnClickOnReviewDialog");
    // The callback runs before the removal, which may destroy this layer and the callback with it.
    if (onClose_) onClose_();
    removeFromParent();
}

void RatingLayer::actOnStars() {
    // Giving stars turns the pop-up off even if the box was ticked and unticked again.
    story::player().setShowRatingLayer(false);
    if (chosenStars_ >= kStarsForTheStore) {
        QNSpread::gotoRateApp();
        report("RD_HighStarGotoAppStore");
    } else {
        report("RD_ThirdStarsRecived");
        platform::showMessageBox(format("Thanks for you feedback on %s!", QNSpread::getAppName().c_str()),
                                 "Thank You!");
    }
}

}  // namespace kb

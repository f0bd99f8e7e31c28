/*
 * Picks the app to promote, brings its picture in from below the page and reports both the showing
 * and a tap. `create` fixes the type, which every later lookup in the table uses unchecked, and
 * `addStickee` then builds the buttons and starts the animations. The end of the play button's
 * entrance is what calls the owner back.
 */
#include "MiniGames/Result/PromotionSticker.h"

#include "AppShell/AppShell.h"
#include "MiniGames/Common/Pieces.h"

using namespace engine;
using namespace arcade;

namespace {

struct PromotedApp {
    const char* name;
    const char* picture;
};

/// By the type that the Java side names.
constexpr PromotedApp kApps[] = {
    {"KelbraPetParlor", "ui_ic_2.png"},
    {"KelbraCakeShop", "ui_ic_3.png"},
    {"KelbraSpaceTrip", "ui_ic_1.png"},
};

void tipBallAnimation(Node* play) {
    play->run(act::forever(act::sequence(act::scaleTo(0.5f, 0.9f), act::scaleTo(0.5f, 1))));
}

}  // namespace

Ref<PromotionSticker> PromotionSticker::create() {
    const int type = QNSpread::getCurrentFriendGamesType();
    // The type is an index into the table, so with three apps the types 0 to 2 give a sticker, and
    // -1 or 3 give null.
    if (type < 0 || type >= std::ssize(kApps)) return nullptr;
    const auto sticker = make<PromotionSticker>();
    sticker->type_ = type;
    return sticker;
}

float PromotionSticker::height() {
    // The first app's picture serves as the measure for all, so the room is known even without a
    // sticker.
    return picture(kApps[0].picture)->contentSize().height;
}

void PromotionSticker::addStickee(std::function<void()> onShown) {
    GameAnalyticsService::getInstance()->showFriendGame(kApps[type_].name);
    const auto open = [this] { stickeeCallback(); };
    // An invisible button behind the sticker that reaches a little above it, to 1.2 of its height,
    // and opens the same app.
    MenuItem* margin = addButton(this, {"stickerMargin", "gfbarnew.png"}, designPoint(0.5f, 0), open);
    margin->setAnchor({0.5f, 1});
    margin->setPositionY(1.2f * height());
    margin->setOpacity(0);

    MenuItem* sticker = addButton(this, {"sticker", kApps[type_].picture}, designPoint(0.5f, 0), open);
    sticker->setAnchor({0.5f, 0});
    // Starts one height below the page's foot, and the move by one height brings it to 0.
    // Meanwhile it grows to the page's width: a picture of 320 on a page of 640 ends at scale 2.
    sticker->setPositionY(-height());
    sticker->setScale(0);
    const float scale = kMiniGameSizeDevice.width / sticker->contentSize().width;
    sticker->run(act::eased(ease::backOut, act::together(act::moveBy(0.7f, {0, height()}), act::scaleTo(0.7f, scale))));
    addDecoration(sticker, onShown);
}

void PromotionSticker::addDecoration(Node* sticker, std::function<void()> onShown) {
    const std::vector<std::string> shine{pathOf("ui_shine_1.png"), pathOf("ui_shine_2.png"), pathOf("ui_shine_3.png")};
    addPicture(sticker, shine[0], sticker->contentSize().center())->run(act::forever(act::animateFiles(shine, 0.5f)));

    Sprite* play = addPicture(sticker, "ui_playbtn.png", share(sticker, 0.15f, 0.8f));
    play->setAnchor({1, 0.1f});
    play->setScale(0);
    // The delay outlasts the sticker's own 0.7 seconds, so `onShown` comes after about 1.3
    // seconds, with everything in place. The pulse is started as a separate action because it runs
    // forever: as a step of this sequence it would keep `onShown` from being reached.
    play->run(act::sequence(act::delay(1), act::scaleTo(0.3f, 1), act::call([play] { tipBallAnimation(play); }),
                            act::call(onShown)));
}

void PromotionSticker::stickeeCallback() {
    GameAnalyticsService::getInstance()->TriggerFriendGame(kApps[type_].name);
    QNSpread::openFriendGamesAdType(type_);
}

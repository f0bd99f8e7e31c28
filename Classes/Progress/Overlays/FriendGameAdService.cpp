/*
 * Shows either an animated icon or the platform's sticker at the screen's edge. The service finds
 * or makes the layer on the overlay and passes on the game and the position; the layer picks the
 * kind of ad, then brings the icon in or sends it out and switches the sticker to match. The icon
 * plays an entrance effect, then loops its game's pictures until a tap or a later request makes it
 * leave.
 */
#include "Progress/Overlays/FriendGameAdService.h"

#include "AppShell/AppShell.h"
#include "Engine/Engine.h"
#include "Progress/Rewards/VideoOffer.h"
#include "Toolkit/Transitions/NotificationScene.h"

using namespace engine;

namespace kb {
namespace {

struct FriendGame {
    const char* name;
    const char* pictures;
    int frameCount;
    float secondsPerFrame;
    float pause;
};

// The rows follow the order of GameType, whose value is the index. None is -1, so about must not
// be called with it.
constexpr FriendGame kFriendGames[] = {
    {"Cupcake Corner", "bakery", 2, 0.4f, 0},
    {"Puppy Parlour", "pets", 2, 0.4f, 0},
    {"Rocket Recess", "rocket", 4, 0.15f, 0.2f},
};

/// Of each row of positions, in fractions of the screen.
constexpr float kRowHeights[] = {0.2f, 0.5f, 0.8f};
constexpr float kShareOfIcons = 0.7f;
constexpr int kEffectFrames = 4;

const FriendGame& about(FriendGameAdService::GameType game) {
    return kFriendGames[static_cast<int>(game)];
}

std::vector<std::string> framesOf(const char* pictures, int count) {
    std::vector<std::string> frames;
    for (int n = 1; n <= count; ++n) frames.push_back(format("friendGame/%s_%d.png", pictures, n));
    return frames;
}

}  // namespace

FriendGameAdService::GameType FriendGameAdService::getShowingGameType() const {
    const int type = QNSpread::getCurrentFriendGamesType();
    return type >= 0 && type < std::ssize(kFriendGames) ? static_cast<GameType>(type) : GameType::None;
}

void FriendGameAdService::showAD(bool show, ADPosition position) {
    NotificationScene* overlay = NotificationScene::getInstance();
    // The layer is looked up on each call and made anew if the overlay no longer holds it. A
    // request to hide makes none.
    if (!overlay->childByTag<FriendGameAdLayer>(layerTag_)) {
        if (!show) return;
        layerTag_ = overlay->setNode(make<FriendGameAdLayer>());
    }
    overlay->childByTag<FriendGameAdLayer>(layerTag_)->showAD(show, getShowingGameType(), position);
}

void FriendGameAdLayer::showAD(bool show, GameType game, ADPosition position) {
    // An icon that still shows keeps its game: taken as -1, a tap on it while it slides out would look up the name and
    // pictures of a game that the table does not hold.
    if (game != GameType::None) game_ = game;
    adPosition_ = position;
    const AdType type = show ? chooseAd(game) : AdType::None;
    // chooseAd may draw differently on each request, so a repeated one can swap icon and sticker.
    // An equal result returns here, and the running animation is not restarted.
    if (showing_ && type == adType_) return;
    adType_ = type;
    showing_ = type != AdType::None;
    type == AdType::Icon ? showIcon() : outSence();
    QNAD::showMCAdStickeeDirectly(type == AdType::Sticker, static_cast<int>(position));
}

FriendGameAdLayer::AdType FriendGameAdLayer::chooseAd(GameType game) {
    const bool hasIcon = game != GameType::None && QNSpread::isFriendGamesHasAd();
    if (!QNAD::isStickeeReady()) return hasIcon ? AdType::Icon : AdType::None;
    // With both ready, a draw of 0.65 gives the icon and 0.75 the sticker.
    return hasIcon && Random::fraction() < kShareOfIcons ? AdType::Icon : AdType::Sticker;
}

void FriendGameAdLayer::showIcon() {
    frames_ = framesOf(about(game_).pictures, about(game_).frameCount);
    if (!icon_) makeIcon();
    if (!icon_) return;
    // Fixed now, because a later showAD overwrites adPosition_ before the icon leaves, and the
    // icon must go out by the edge it came in at.
    endPosition_ = iconPlace(false);
    inSence();
    QNSpread::flurryLogEventForApp(format("WillShowAdGame:%s", about(game_).name), false);
}

void FriendGameAdLayer::makeIcon() {
    icon_ = addChild(Sprite::create(frames_.front()));
    if (icon_) offer::addTouchArea(icon_, "friendGameButton", icon_->contentSize(), [this] { adBtnCallBack(); });
}

Vec2 FriendGameAdLayer::iconPlace(bool onScreen) const {
    const bool isKnown = adPosition_ >= ADPosition::BottomLeft && adPosition_ <= ADPosition::TopRight;
    const int place = static_cast<int>(isKnown ? adPosition_ : ADPosition::MiddleLeft);
    const int width = static_cast<int>(icon_->contentSize().width);
    const float inset = onScreen ? width / 3 : -width / 2;
    // Even places lie left and odd ones right, two to a row: MiddleRight is 3, so the right edge
    // and row 1, at half height. With a width of 120, x lies 40 inside that edge on screen and 60
    // beyond it when gone.
    return {place % 2 == 0 ? inset : contentSize().width - inset, kRowHeights[place / 2] * contentSize().height};
}

void FriendGameAdLayer::inSence() {
    const std::vector<std::string> effect = framesOf("effect", kEffectFrames);
    icon_->stopAllActions();
    icon_->setVisible(false);
    // outSence may have been cut short while the icon was enlarged.
    icon_->setScale(1);
    icon_->setPosition(iconPlace(true));
    icon_->setTexture(effect.front());
    icon_->run(act::sequence(act::delay(0.8f), act::show(), act::animateFiles(effect, 0.1f),
                             act::call([this] { playAnimate(); })));
}

void FriendGameAdLayer::playAnimate() {
    const FriendGame& game = about(game_);
    // The rocket's round lasts 4 times 0.15 plus 0.2, that is 0.8 seconds.
    icon_->run(act::forever(act::sequence(act::animateFiles(frames_, game.secondsPerFrame), act::delay(game.pause))));
}

void FriendGameAdLayer::outSence() {
    if (!icon_) return;
    icon_->stopAllActions();
    icon_->setTexture(frames_.front());
    const Action leave =
        act::together(act::eased(ease::exponentialIn, act::moveTo(0.2f, endPosition_)), act::scaleTo(0.2f, 1));
    icon_->run(act::sequence(act::scaleTo(0.2f, 1.2f), leave, act::hide()));
}

void FriendGameAdLayer::adBtnCallBack() {
    QNSpread::openFriendGamesAdType(static_cast<int>(game_));
    outSence();
    // Otherwise the next request that picks the icon would pass for a repeat in showAD and return
    // early, with nothing on screen.
    showing_ = false;
    QNSpread::flurryLogEventForApp(format("ClickAdGame:%s", about(game_).name), false);
}

}  // namespace kb

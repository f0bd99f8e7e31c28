/*
 * Runs a shell game as a chain of animations and callbacks. After show, the end of the "show"
 * timeline starts playGiftIn, which leads to playRotate, and the end of the spin opens the boxes
 * to a tap. onBoxTouched settles the result, playGiftOut reveals the key and showResult offers
 * done or retry. A retry goes back to playGiftIn with the count of tries kept. The state is shared
 * through keyBox_, canTap_, tries_ and won_.
 */
#include "Progress/Rewards/GiftBoxLayer.h"

#include "AppShell/AppShell.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

KB_REGISTER_READER(GiftBoxLayer);

namespace {

constexpr char kClosedBox[] = "ImagesExtension/adModule/guestChest/xz1.png";
constexpr char kEmptyBox[] = "ImagesExtension/adModule/guestChest/xz2.png";
constexpr char kKeyBox[] = "ImagesExtension/adModule/guestChest/xz3.png";

constexpr int kBoxTags[] = {1, 2, 3};
constexpr int kBoxCount = std::size(kBoxTags);
constexpr float kDegreesBetweenBoxes = 360.f / kBoxCount;
constexpr float kSecondsPerPlace = 0.15f;
// Misses allowed in one game: with 2, the third tap wins whatever the chance says.
constexpr int kMostMisses = 2;
constexpr float kChanceOfHit = 0.5f;
constexpr Size kGiftSize(70, 70);
constexpr float kKeyRise = 40;
constexpr char kInterstitialTimer[] = "delayShowInterstritialOnly";

}  // namespace

GiftBoxLayer::GiftBoxLayer() {
    answerClicks({
        {"closeCallback", &GiftBoxLayer::hide},
        {"doneCallback", &GiftBoxLayer::doneCallback},
        {"retryCallback", &GiftBoxLayer::retryCallback},
    });
}

void GiftBoxLayer::onEnter() {
    if (!takeFirstEntry()) return;
    showAD(true);
    listenToBoxes();
    Random::seed(static_cast<std::int64_t>(Clock::now() * 1000));
    randGift();
    loadTimeline();
    kb::KBUIHelper::fixButtonTitleOnNode(find("retryButton"));
    // Hidden until show, which also plays the timeline that starts the game.
    setVisible(false);
}

void GiftBoxLayer::listenToBoxes() {
    for (const int tag : kBoxTags) {
        // Once one box has taken a touch, canTap_ is false and the other boxes refuse it.
        part(tag, "box")
            ->addTouchListener(
                {.began = [this, tag](const Touch& touch) { return onBoxTouched(tag, touch); }, .swallows = true});
    }
}

void GiftBoxLayer::loadTimeline() {
    timeline_ = kb::attachTimeline(this, kLayout);
    timeline_->setEndCallback("show", [this] { playGiftIn(); });
    timeline_->setEndCallback("close", [this] {
        setVisible(false);
        // Calls a copy, so the callback may replace hideEnd_ while it runs.
        if (const auto hideEnd = hideEnd_) hideEnd();
    });
    const auto showInterstitial = [this] {
        const float delay =
            AppConfig::getInstance()->getGameFunctionSettingFloat("time_ADInterstitial_GiftBoxScreen", 0.7f);
        // The token is read when the timer fires, not when the result appears.
        scheduleOnce(kInterstitialTimer, delay, [this] { QNADManager::showIntersititalOnly(giftToken_); });
    };
    for (const char* result : {"popDone", "popRetry"}) timeline_->setEndCallback(result, showInterstitial);
}

Node* GiftBoxLayer::box(int tag) {
    return find("circle")->childByTag(tag);
}

Sprite* GiftBoxLayer::part(int tag, const char* name) {
    return kb::find<Sprite>(box(tag), name);
}

void GiftBoxLayer::showBoxes(const char* picture) {
    for (const int tag : kBoxTags) part(tag, "box")->setTexture(picture);
}

void GiftBoxLayer::setText(const std::string& text) {
    find<Label>("title")->setText(text);
}

void GiftBoxLayer::setGiftTexture(const std::string& path) {
    // Every box gets the picture, since the key may turn up in any of them. It is fitted again
    // after each change of texture, within the same square.
    for (const int tag : kBoxTags) {
        Sprite* gift = part(tag, "key");
        gift->setTexture(path);
        kb::KBUIHelper::fixNodeWithContentMode(gift, kGiftSize * sizeScale, kb::KBUIHelper::ContentMode::AspectFit);
    }
}

void GiftBoxLayer::showAD(bool show) {
    Node* panel = find("TopPanel");
    panel->setContentSize({panel->contentSize().width, show ? QNAD::getAdHeight() : 0});
    layout::arrange(panel);
}

void GiftBoxLayer::show() {
    stopGame();
    showBoxes(kClosedBox);
    // keyBox_ still names the box of the last game here, so this clears the key and cover which
    // that game left showing.
    refresh();
    won_ = false;
    tries_ = 0;
    setShown("doneButton", false);
    setShown("retryButton", false);
    setShown("closeButton", true);
    resumeListeners(true);
    setVisible(true);
    timeline_->play("show");
}

void GiftBoxLayer::hide() {
    // Left running, a key would start a spin or show its result in place of the closing.
    stopGame();
    timeline_->play("close");
    pauseListeners(true);
}

// Ends a game at any step. Stopping a spin halfway leaves the circle and boxes at odd angles, so
// their rotation is reset too.
void GiftBoxLayer::stopGame() {
    canTap_ = false;
    const auto rest = [](Node* node) {
        node->stopAllActions();
        node->setRotation(0);
    };
    rest(find("circle"));
    for (const int tag : kBoxTags) {
        rest(box(tag));
        rest(part(tag, "key"));
    }
}

void GiftBoxLayer::randGift() {
    // Chooses the box that the key is first seen entering. The tap later overwrites it, so it has
    // no say in winning.
    keyBox_ = static_cast<int>(1 + 2 * Random::fraction());
}

int GiftBoxLayer::randRotate() {
    // Whole places, so that a spin ends with the boxes on the spots where boxes stood before.
    return static_cast<int>(20 + 3 * Random::fraction());
}

void GiftBoxLayer::refresh() {
    part(keyBox_, "key")->setVisible(false);
    part(keyBox_, "cover")->setVisible(false);
}

void GiftBoxLayer::playGiftIn() {
    part(keyBox_, "box")->setTexture(kKeyBox);
    part(keyBox_, "cover")->setVisible(true);
    Sprite* key = part(keyBox_, "key");
    key->setVisible(true);
    key->setOpacity(255);
    key->setPosition(0, kKeyRise * sizeScale);

    // Run twice, this lowers the key by the full kKeyRise: 20 units in plain sight, then 20 more
    // while it fades, both before scaling.
    const Action halfWayIn = act::moveBy(0.3f, {0, -kKeyRise / 2 * sizeScale});
    const Action shut = act::call([this] {
        showBoxes(kClosedBox);
        part(keyBox_, "cover")->setVisible(false);
    });
    // The boxes shut 1.1 seconds after the start: 0.5 of delay and two moves of 0.3. The spin
    // waits for another half second.
    key->run(act::sequence(act::delay(0.5f), halfWayIn, act::together(halfWayIn, act::fadeOut(0.3f)), shut,
                           act::after(0.5f, [this] { playRotate(); })));
}

void GiftBoxLayer::playRotate() {
    const int places = randRotate();
    // At 20 places a turn takes 3 seconds and covers 2400 degrees. Circle and boxes share the
    // length and easing, so their opposite angles cancel out at every moment.
    const auto turn = [places](float direction) {
        return act::eased(ease::inOut(5),
                          act::rotateBy(places * kSecondsPerPlace, direction * places * kDegreesBetweenBoxes));
    };
    find("circle")->run(act::sequence(turn(1), act::call([this] { onRotateEnd(); })));
    for (const int tag : kBoxTags) box(tag)->run(turn(-1));  // So that they stay upright.
}

// Where the key is gets decided only now, in the player's favour.
bool GiftBoxLayer::onBoxTouched(int tag, const Touch& touch) {
    if (!canTap_ || !isVisible() || !part(tag, "box")->containsWorldPoint(touch.location)) return false;
    canTap_ = false;
    // tries_ goes up before the comparison and is reset by show alone, so retries bring the
    // certain hit closer.
    won_ = ++tries_ > kMostMisses || Random::fraction() < kChanceOfHit;
    // A miss puts the key in the next box, wrapping round: a tap on 1 gives 2, a tap on 3 gives 1.
    keyBox_ = won_ ? tag : tag % kBoxCount + 1;
    if (won_) {
        // The delegate hears of the win at the tap, before the key has risen. With the close
        // button gone, the player leaves by the done button.
        if (delegate_) delegate_->GiftBoxLayerComplete();
        setShown("closeButton", false);
    }
    playGiftOut();
    return true;
}

void GiftBoxLayer::playGiftOut() {
    showBoxes(kEmptyBox);
    // Must follow showBoxes, which has just given all three boxes the empty picture.
    part(keyBox_, "box")->setTexture(kKeyBox);
    part(keyBox_, "cover")->setVisible(true);
    Sprite* key = part(keyBox_, "key");
    key->setVisible(true);
    key->setOpacity(0);
    key->setPosition(0, 0);
    key->run(act::sequence(act::together(act::moveBy(0.6f, {0, kKeyRise * sizeScale}), act::fadeIn(0.3f)),
                           act::call([this] { showResult(); })));
}

void GiftBoxLayer::showResult() {
    setShown("doneButton", won_);
    setShown("retryButton", !won_);
    timeline_->play(won_ ? "popDone" : "popRetry");
}

void GiftBoxLayer::doneCallback() {
    // This merely starts the closing, so the delegate is told without waiting for the hide-end
    // callback.
    hide();
    if (delegate_) delegate_->GiftBoxLayerDone();
}

void GiftBoxLayer::retryCallback() {
    // Must come while keyBox_ still names the box that was just revealed.
    refresh();
    playGiftIn();
    setShown("retryButton", false);
}

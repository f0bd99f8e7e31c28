/*
 * Runs an item through its round: hidden, moving up, up, moving again and hidden. `state_` decides
 * what is allowed, since only a hidden item may be sent out and only one that is up can be hit.
 * `goOut` chains the rise, the stay and the sinking as timed actions, while a successful `whack`
 * cuts that chain and plays its own ending. Both ways end in `putBack`, which frees the hole.
 */
#include "MiniGames/WhackBoo/MiniGameWhackItem.h"

#include "MiniGames/Common/Pieces.h"

using namespace engine;
using namespace arcade;

namespace {

struct Kind {
    const char* picName;
    const char* sound;
    int points;
};

/// In the order of `whackType`.
constexpr Kind kKinds[] = {
    {"coins1.png", "normal", 40}, {"coinsx2.png", "coin", 200}, {"coins2.png", "normal", 100},
    {"time.png", "time", 5},      {"bomb.png", "boom", -5},
};

constexpr float kRise = 140;
constexpr float kMoveSeconds = 0.3f;
constexpr float kPopupSeconds = 0.9f;

// The kind's number is the index, so a new `whackType` needs its row at the same place in the
// table.
const Kind& about(whackType kind) {
    return kKinds[static_cast<int>(kind)];
}

bool changesTheClock(whackType kind) {
    return kind == whackType::Time || kind == whackType::Bomb;
}

void playSound(const char* name) {
    audio::playEffect(format("sound/MiniGames/WhackBoo/WhackBoo_%s.mp3", name));
}

void addTimeChange(Node* popup, const char* text) {
    Sprite* clock = addPicture(popup, "clock.png", share(popup, 0.5f, 0.8f));
    clock->setScale(0.8f);
    // Moves the clock left by half its unscaled width, to make room for the text beside it.
    clock->setPositionX(clock->position().x - clock->contentSize().width / 2);
    auto* label = popup->addChild(MiniGameImageLabelSprite::withDigits(MiniGameUtil::getWhackBooPath(""), Align::Left));
    // Gives the characters that are not digits a picture each, so that "+5s" can be shown entirely
    // in pictures.
    for (const auto& [sign, file] : {std::pair{"+", "jia.png"}, {"-", "jian.png"}, {"s", "s.png"}}) {
        label->mapTextWithImageName(sign, MiniGameUtil::getWhackBooPath(file));
    }
    label->setText(text);
    label->setPosition(share(popup, 0.45f, 0.8f) - share(label, 0, 0.5f));
}

}  // namespace

MiniGameWhackItem::MiniGameWhackItem() {
    showPicture(about(kind_).picName);
}

float MiniGameWhackItem::dynamicValue(float length) {
    return MiniGameUtil::shouldShowHighRetinaImages() ? length : length / 2;
}

void MiniGameWhackItem::setInitPosition(Vec2 position) {
    initPosition_ = position;
    putBack();
}

int MiniGameWhackItem::points() const {
    return about(kind_).points;
}

void MiniGameWhackItem::showPicture(const char* name) {
    setPictures(MiniGameUtil::getWhackBooPath(name));
}

void MiniGameWhackItem::goOut(whackType kind, int elapsedSeconds) {
    kind_ = kind;
    hasShield_ = kind == whackType::Shielded;
    // Set before the rise begins: the hole counts as taken at once, but a tap has no effect until
    // the item is fully up.
    state_ = State::Moving;
    showPicture(about(kind).picName);
    setVisible(true);
    // Clocks and bombs stay 1.5 seconds at any time. Coins stay 2 seconds up to second 20 and 1.5
    // from second 21.
    const float stay = elapsedSeconds > 20 || changesTheClock(kind) ? 1.5f : 2;
    run(act::sequence(act::together(act::scaleTo(kMoveSeconds, 1), act::moveBy(kMoveSeconds, {0, dynamicValue(kRise)})),
                      act::call([this] { state_ = State::Up; }), act::after(stay, [this] { goIn(); })));
}

void MiniGameWhackItem::goIn() {
    state_ = State::Moving;
    run(act::sequence(act::together(act::scaleTo(kMoveSeconds, 0), act::moveTo(kMoveSeconds, initPosition_)),
                      act::call([this] { putBack(); })));
}

bool MiniGameWhackItem::whack() {
    if (!isUp()) return false;
    // The first tap on a shielded coin ends here. The kind stays `Shielded`, so the second tap
    // still earns 100 although the picture is now that of a normal coin. The pending sinking is
    // not stopped either, so breaking the shield wins no extra time.
    if (std::exchange(hasShield_, false)) {
        showPicture(about(whackType::Normal).picName);
        playSound("baohu");
        return false;
    }
    playSound(about(kind_).sound);
    // Has to come before the fade-out, which may change the picture and set the scale to 0,
    // because the pop-up takes its size and place from the item.
    displayScore();
    bSelectedAndFadeOut();
    return true;
}

void MiniGameWhackItem::bSelectedAndFadeOut() {
    state_ = State::Moving;
    // Drops the sinking that `goOut` has queued, which would otherwise start in the middle of this
    // ending.
    stopAllActions();
    const bool explodes = kind_ == whackType::Bomb;
    if (explodes) {
        showPicture("boom.png");
        setScale(0);
    }
    run(act::sequence(act::scaleTo(0.1f, explodes ? 1.1f : 1.4f), act::scaleTo(0.1f, 1), act::fadeOut(0.1f)));
    // Runs beside the sequence above, which takes 0.3 seconds. The hole thus stays taken for
    // another 0.6 seconds after the item has faded, while the pop-up is shown.
    run(act::after(kPopupSeconds, [this] { putBack(); }));
}

/// The pop-up lies beside the item, not in it, so that it outlasts the item's fade.
void MiniGameWhackItem::displayScore() {
    Node* popup = parent()->addChild(Node::create());
    // Lets the fade of this empty node reach the pictures and numbers inside it.
    popup->setCascadesOpacity(true);
    popup->setContentSize(contentSize());
    popup->setPosition(boundingBox().origin);
    if (changesTheClock(kind_)) {
        addTimeChange(popup, kind_ == whackType::Time ? "+5s" : "-5s");
    } else {
        addNumber(popup, MiniGameUtil::getWhackBooPath("h_"), points(), share(popup, 0.5f, 0.8f), Align::Center);
    }
    popup->run(riseAndFade(dynamicValue(70), 0.3f, 0.1f, 0.5f));
}

/// At the size it had: an item that sank grows as it rises again, one that was taken rises whole.
void MiniGameWhackItem::putBack() {
    state_ = State::Hidden;
    setVisible(false);
    setPosition(initPosition_);
    // Undoes the fade-out of an item that was taken; otherwise it would come out invisible next
    // time.
    setOpacity(255);
}

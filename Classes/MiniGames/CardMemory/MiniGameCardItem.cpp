/*
 * Each card runs its own turning animation and tracks its state, which callers read to tell
 * whether it may be clicked. A turn to the front ends in a comparison with the previous card, and
 * a mismatch sends both back.
 */
#include "MiniGames/CardMemory/MiniGameCardItem.h"

#include "MiniGames/MiniGameUtil.h"

using namespace engine;

namespace {

constexpr int kBackPicture = 19;
constexpr float kHalfTurnSeconds = 0.3f;
constexpr float kLookSeconds = 0.5f;

}  // namespace

Ref<MiniGameCardItem> MiniGameCardItem::createCardItem(int pictureType,
                                                       std::function<void(MiniGameCardItem&)> onClick) {
    const auto card = make<MiniGameCardItem>();
    card->pictureType_ = pictureType;
    card->show(kBackPicture);
    // The card owns this handler, so it holds a plain pointer; a Ref would make the card keep
    // itself alive.
    card->setHandler([onClick, self = card.get()](MenuItem*) { onClick(*self); });
    return card;
}

void MiniGameCardItem::turnFrontWithPreItem(MiniGameCardItem* previous, std::function<void()> onMiss) {
    state_ = State::Turning;
    // Types 0 to 17 show p1 to p18, and p19 is the back. The comparison comes after 0.3 + 0.3 +
    // 0.5 = 1.1 seconds.
    run(act::sequence(turnTo(pictureType_ + 1),
                      act::after(kLookSeconds, [=, this] { turnFrontCallBackEnd(previous, onMiss); })));
}

void MiniGameCardItem::turnFrontCallBackEnd(MiniGameCardItem* previous, const std::function<void()>& onMiss) {
    state_ = State::FaceUp;
    if (!previous || isPair(*previous)) return;
    onMiss();
    previous->turnBack();
    turnBack();
}

void MiniGameCardItem::turnBack() {
    state_ = State::Turning;
    run(act::sequence(turnTo(kBackPicture), act::call([this] { state_ = State::FaceDown; })));
}

Action MiniGameCardItem::turnTo(int picture) {
    // The picture changes while the card is at its narrowest, which makes the swap look like a
    // turn.
    return act::sequence(act::scaleTo(kHalfTurnSeconds, 0.2f, 1), act::call([this, picture] { show(picture); }),
                         act::scaleTo(kHalfTurnSeconds, 1));
}

void MiniGameCardItem::show(int picture) {
    setPictures(MiniGameUtil::getCardMemoryPath(format("p%d.png", picture)));
}

/*
 * Changes how the seated guest looks: clothes, hair, lather and drips. seat() has to run first,
 * since it finds the figure and the two hair sprites that the rest works on. A new hair picture
 * goes on the hidden sprite, which fades in while the other fades out. Lathering collects bubbles
 * in a list and rinsing takes them off it, so the list's length tells how much is left.
 */
#include "Game/Scenes/HairScene/SalonGuest.h"

#include "Toolkit/Toolkit.h"

using namespace engine;

namespace kb {

constexpr float kBubbleSeconds = 0.1f;
constexpr float kDripSeconds = 0.5f;

void SalonGuest::seat(Node& level, const GuestLooks& looks) {
    // Kept by address, so the looks must outlive the guest.
    looks_ = &looks;
    figure_ = find(&level, looks.figure);
    if (!figure_) return;
    figure_->setVisible(true);
    shownHair_ = find<Sprite>(figure_, "oldHair");
    spareHair_ = find<Sprite>(figure_, "newHair");
}

void SalonGuest::wear(const char* picture) const {
    if (auto* clothes = find<Sprite>(figure_, "clothes")) clothes->setTexture(picture);
}

void SalonGuest::changeHair(const std::string& picture, float seconds) {
    if (!shownHair_ || !spareHair_) return;
    // From here on shownHair_ is the sprite about to appear. Both sprites drop their running fades
    // first, so a quick second change does not fight the one before.
    std::swap(shownHair_, spareHair_);
    shownHair_->setTexture(picture);
    shownHair_->stopAllActions();
    shownHair_->run(act::fadeIn(seconds / 2));
    spareHair_->stopAllActions();
    spareHair_->run(act::fadeOut(seconds));
}

void SalonGuest::changeHair(Hair hair) {
    changeHair(format("%s%d.png", looks_->hairPrefix, static_cast<int>(hair)));
}

void SalonGuest::lather(const char* panel) {
    const Node* holder = find(figure_, panel);
    if (!holder) return;
    for (int index = 0; const Ref<Node>& bubble : holder->children()) {
        // Of five bubbles, the first two appear at once and the other three 0.1 s later.
        const bool isEarly = index++ < holder->childCount() / 2;
        bubble->run(act::sequence(act::delay(isEarly ? 0 : kBubbleSeconds), act::fadeIn(kBubbleSeconds)));
        bubbles_.push_back(bubble.get());
    }
}

void SalonGuest::rinse(const Rect& water) {
    std::erase_if(bubbles_, [&](Node* bubble) {
        // A bubble that has not begun to appear is not hit, and stays on the list.
        const bool isHit = bubble->opacity() > 0 && bubble->worldBoundingBox().intersects(water);
        if (isHit) bubble->run(act::fadeOut(kBubbleSeconds));
        return isHit;
    });
}

void SalonGuest::finishRinsing() {
    // Empties the list while fading what was left on it.
    for (Node* bubble : std::exchange(bubbles_, {})) bubble->run(act::fadeOut(kBubbleSeconds));
    const Node* drips = find(figure_, "DripPanel");
    if (!drips) return;
    for (const Ref<Node>& drop : drips->children()) {
        drop->setVisible(true);
        drop->run(act::fadeIn(kDripSeconds));
    }
}

}  // namespace kb

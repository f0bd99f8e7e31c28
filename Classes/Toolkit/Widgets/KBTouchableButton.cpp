/*
 * Moves a button along with the touch by adding each movement to its position, and passes the
 * steps on to a single listener. Nothing moves or is reported while touch is disabled.
 */
#include "Toolkit/Widgets/KBTouchableButton.h"

using namespace engine;

namespace kb {

Ref<KBTouchableButton> KBTouchableButton::create(const std::string& file) {
    auto button = make<KBTouchableButton>();
    button->setPicture(file);
    button->setPressedPicture(file);
    // A raw pointer, since a Ref held by the button's own callback would keep the button alive.
    button->setOnTouch([self = button.get()](Widget*, TouchPhase phase) { self->follow(phase); });
    return button;
}

void KBTouchableButton::follow(TouchPhase phase) {
    if (!isTouchEnabled()) return;
    switch (phase) {
        case TouchPhase::Began:
            return send(Event::Down);
        case TouchPhase::Moved:
            setPosition(position() + touch().delta());
            return send(Event::Move);
        case TouchPhase::Ended:
            return send(Event::Release);
        case TouchPhase::Cancelled:
            send(Event::Release);
            return send(Event::Cancel);
    }
}

void KBTouchableButton::send(Event event) {
    // Calls a copy, so the listener may replace itself while it runs.
    if (auto listener = listener_) listener(this, event);
}

}  // namespace kb

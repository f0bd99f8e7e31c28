/*
 * Shows one of three pictures according to the button's state. The setters store a picture and
 * call refreshLook, which chooses again, and visit enlarges the drawing while a button without a
 * pressed picture is held.
 */
#include "Engine/Widgets/Button.h"

namespace engine {

Ref<Button> Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto button = make<Button>();
    button->setPicture(normal);
    button->setPressedPicture(pressed);
    button->setDisabledPicture(disabled);
    return button;
}

Button::Button() {
    setTouchEnabled(true);
}

void Button::setPicture(Ref<SpriteFrame> picture) {
    normal_ = picture;
    ImageView::setPicture(picture);
    // Comes last, so that the picture for the current state wins over the new normal one.
    refreshLook();
}

void Button::setPressedPicture(const std::string& picture) {
    pressed_ = findPicture(picture);
    refreshLook();
}

void Button::setDisabledPicture(const std::string& picture) {
    disabled_ = findPicture(picture);
    refreshLook();
}

void Button::refreshLook() {
    // Not being bright outranks being pressed, and a missing special picture falls back to the
    // normal one.
    const auto& special = !isBright() ? disabled_ : isPressed() ? pressed_ : normal_;
    showPicture(special ? special.get() : normal_.get());
    face()->setGray(!isBright() && !disabled_);
}

// The zoom is only drawn, so that it never meets the scale that the game or a timeline gives the button.
void Button::visit(Renderer& renderer, const Affine& parentTransform) {
    if (!isPressed() || !normal_ || pressed_) return ImageView::visit(renderer, parentTransform);
    const Vec2 center = boundingBox().center();
    // Scales about the center, which stays in place: at 0.1, a point 10 units from it is drawn 11
    // away.
    const Affine zoom = Affine::placement(center, 0, 1 + pressZoom_, 1 + pressZoom_) * Affine::translation(-center);
    ImageView::visit(renderer, parentTransform * zoom);
}

Ref<Widget> Button::cloneOwnKind() const {
    auto copy = create();
    copyPictureTo(*copy);
    // The frames are shared with the copy and set directly, as the pressed and disabled setters
    // take names.
    copy->normal_ = normal_;
    copy->pressed_ = pressed_;
    copy->disabled_ = disabled_;
    copy->pressZoom_ = pressZoom_;
    return copy;
}

}  // namespace engine

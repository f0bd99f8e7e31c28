/*
 * Builds a control button from one or two nine-slice pictures; a pressed picture replaces the zoom
 * as the sign that the button is being touched.
 */
#include "AppShell/Popups/PictureButton.h"

#include "Engine/Graphics/NineSlice.h"

using namespace engine;

Ref<ControlButton> createPictureButton(const std::string& name, const std::string& normal, const std::string& pressed) {
    const auto button = ControlButton::create(NineSlice::create(normal));
    button->setName(name);
    if (!pressed.empty()) {
        button->setBackground(ControlState::Highlighted, NineSlice::create(pressed));
        button->setZoomsOnTouch(false);
    }
    return button;
}

// The control button that the shell's pop-ups are made with.
#pragma once

#include "Engine/Widgets/Controls.h"

/// It has the size of its normal picture and is named as given. With a pressed picture it does not zoom.
engine::Ref<engine::ControlButton> createPictureButton(const std::string& name, const std::string& normal,
                                                       const std::string& pressed = {});

/// Adds the node at a place given in fractions of the panel's size.
template <class T>
T* placeOnPanel(engine::Node* panel, const engine::Ref<T>& node, engine::Vec2 fraction, int zOrder = 0) {
    if (node) panel->addChild(node, zOrder)->setPosition(panel->contentSize().at(fraction));
    return node.get();
}

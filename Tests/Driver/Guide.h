// Reads the guide finger as a child would, so that a playthrough can do what it shows.
#pragma once

#include <optional>

#include "Tests/Driver/Driver.h"
#include "Toolkit/Guides/GameGuideNode.h"

namespace driver {

using Gesture = GameGuideNode::Gesture;

/// What the first finger that shows, and begins in the window, demonstrates.
std::optional<Gesture> shownGuide();
Gesture waitForGuide(float patience = kPatience);

/// Waits for a finger, presses where it begins and moves to where it ends, without letting go.
/// Fails unless a node that lies under the finger takes the touch.
Gesture carryAlongGuide(float speed = kFingerSpeed);
/// The same, and lets go: a tap or a drag.
Gesture followGuide(float speed = kFingerSpeed);

}  // namespace driver

// Reads the guide finger as a child would, so that a playthrough can do what it shows.
#pragma once

#include <optional>

#include "Tests/Driver/Driver.h"
#include "Toolkit/Guides/GameGuideNode.h"

namespace driver {

using Gesture = GameGuideNode::Gesture;

/// What the first finger that a child sees, and that begins in the window, demonstrates.
std::optional<Gesture> shownGuide();
Gesture waitForGuide(float patience = kPatience);

/// Waits for a finger, presses the listener that a child sees where it begins (a widget by its rectangle, another
/// listener where a picture of its own shows, a game's tool where its node or the holder or icon that stands in for it
/// shows), as `press` presses a target, and, once something is seen where it ends, moves there, without letting go.
/// Fails when nothing that shows there seems to answer, as a press fails, and as a goal given as a point fails.
Gesture carryAlongGuide(float speed = kFingerSpeed);
/// The same, and lets go: a tap or a drag. Fails unless the node that took the touch came along the drag, or the
/// game soon changes what its guide shows or points at.
Gesture followGuide(float speed = kFingerSpeed);

}  // namespace driver

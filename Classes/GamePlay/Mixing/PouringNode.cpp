/*
 * Holds what the pouring machines share: it attaches the timeline on the first entry, before
 * `setUp` hangs callbacks on it, and lets a handle drag its parent until that vessel is high
 * enough to pour.
 */
#include "GamePlay/Mixing/PouringNode.h"

#include "GamePlay/Handling.h"

using namespace engine;

/// In the space of the vessel's parent.
constexpr float kPourHeight = -150;

void PouringNode::onEnter() {
    if (!takeFirstEntry()) return;
    timeline_ = kb::attachTimeline(this, timelineFile());
    setUp();
}

void PouringNode::armDrag(Node* handle) {
    Node* vessel = handle->parent();
    handling::listenOn(
        handle,
        [this, vessel] {
            handling::stopGliding(vessel);
            dragStart_ = vessel->position();
            vesselPicked();
        },
        [this, handle, vessel](const Touch& touch) {
            // Looks at where the last move left the vessel, so the pour starts on the first move
            // after the height was passed.
            checkMatch(handle);
            handling::follow(vessel, touch);
        },
        [this, vessel] {
            handling::glide(vessel, dragStart_);
            vesselReleased();
        });
}

void PouringNode::checkMatch(Node* handle) {
    Node* vessel = handle->parent();
    // At exactly -150 nothing pours yet; at -149 it does.
    if (vessel->position().y <= kPourHeight) return;
    // The drag ends where it is: the vessel pours from there.
    handle->removeListeners();
    timeline_->play("dropJuice");
    pouringBegan();
}

/*
 * Plays a patient's expressions as named animations of one timeline and turns the eyes about their
 * rest positions. The first `onEnter` stores those positions and attaches the timeline; without a
 * timeline the expressions do nothing, but the eyes still move.
 */
#include "Hospital/Patients/BasePatientNode.h"

#include "Toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr float kEyeTravel = 5;

// The distance is the same however far the point is. At a `sizeScale` of 1, an eye resting at (10,
// 0) that looks at (40, 40) goes to (13, 4).
Vec2 glance(Vec2 rest, Vec2 point) {
    return rest + (point - rest).normalized() * (kEyeTravel * sizeScale);
}

}  // namespace

void BasePatientNode::onEnter() {
    if (!takeFirstEntry()) return;
    leftEye = find("leftEye");
    rightEye = find("rightEye");
    leftEyeOrigin = leftEye->position();
    rightEyeOrigin = rightEye->position();
    currentAction = "sad";
    if (const std::string file = timelineFile(); !file.empty()) actionTimeline = kb::attachTimeline(this, file);
    if (actionTimeline) actionTimeline->setFrame(0);
}

void BasePatientNode::express(const std::string& name, bool loop) {
    play(name, loop);
    currentAction = name;
}

void BasePatientNode::play(const std::string& name, bool loop) {
    if (actionTimeline) actionTimeline->play(name, loop);
}

void BasePatientNode::addAction(const std::string& name, bool loop) {
    // The follow-up uses `play`, not `express`, so `currentAction` still names the expression it
    // hangs on and `clearAction` can find it.
    if (actionTimeline) actionTimeline->setEndCallback(currentAction, [this, name, loop] { play(name, loop); });
}

void BasePatientNode::clearAction() {
    if (actionTimeline) actionTimeline->setEndCallback(currentAction, nullptr);
}

void BasePatientNode::moveEyes(Vec2 point) {
    // Both eyes use the left eye's parent space, so they must share it.
    const Vec2 local = leftEye->parent()->toLocal(point);
    leftEye->setPosition(glance(leftEyeOrigin, local));
    rightEye->setPosition(glance(rightEyeOrigin, local));
}

void BasePatientNode::resetEyes() {
    leftEye->setPosition(leftEyeOrigin);
    rightEye->setPosition(rightEyeOrigin);
}

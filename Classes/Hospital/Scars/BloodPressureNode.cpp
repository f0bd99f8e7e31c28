/*
 * Plays the gauge's timeline and lets its end callbacks move the work on: the end of "pop" frees
 * the bulb, and the end of each "press" counts one squeeze until the delegate is told.
 */
#include "Hospital/Scars/BloodPressureNode.h"

#include "Toolkit/Tools/DragToRectTool.h"

using namespace engine;

KB_REGISTER_READER(BloodPressureNode);

void BloodPressureNode::onEnter() {
    if (!takeFirstEntry()) return;
    timeline_ = kb::attachTimeline(this, kLayout);
    timeline_->play("start");
    timeline_->setEndCallback("pop", [this] { busy_ = false; });
    timeline_->setEndCallback("press", [this] { countPress(); });
}

void BloodPressureNode::initOnTransitionEnd() {
    setHitRect(DragToRectTool::getWorldBoundingBox(find("pressure")));
}

void BloodPressureNode::onHit() {
    setVisible(true);
    timeline_->play("pop");
}

void BloodPressureNode::onPress(Widget*, TouchPhase phase) {
    // A squeeze during the pop or during another squeeze is dropped, so three quick taps count as
    // one.
    if (busy_ || phase != TouchPhase::Began) return;
    timeline_->play("press");
    audio::playEffect("sound/inflating.mp3");
    busy_ = true;
}

void BloodPressureNode::countPress() {
    busy_ = false;
    if (--pressesLeft_ <= 0) complete();
}

void BloodPressureNode::complete() {
    setVisible(false);
    reportFinish();
}

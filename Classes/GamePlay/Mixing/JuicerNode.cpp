/*
 * Drives the juicer by its timelines, whose end callbacks either tell the delegate or start the
 * next step. The switch sets off "makeJuice", the jug becomes draggable after "moveCup", and the
 * pour runs through "dropJuice" and "finish" to `finished`.
 */
#include "GamePlay/Mixing/JuicerNode.h"

#include "Engine/Engine.h"

using namespace engine;

KB_REGISTER_READER(JuicerNode);

JuicerNode::JuicerNode() {
    answerTouches({{"onButtonClick", &JuicerNode::makeJuice}});
}

void JuicerNode::setUp() {
    timeline_->setEndCallback("cover", telling(&JuicerDelegate::readyToWork));
    timeline_->setEndCallback("makeJuice", telling(&JuicerDelegate::backAnimation));
    timeline_->setEndCallback("moveCup", [this] {
        armDrag(find("zorder1"));
        tell(&JuicerDelegate::dropJuiceGuide);
    });
    timeline_->setEndCallback("dropJuice", [this] { timeline_->play("finish"); });
    timeline_->setEndCallback("finish", telling(&JuicerDelegate::finished));
}

void JuicerNode::makeJuice(Widget*, TouchPhase) {
    // One touch uses the permission up, so its further phases do not start the juice again.
    if (!std::exchange(switchEnabled_, false)) return;
    tell(&JuicerDelegate::juicerStartWork);
    timeline_->play("makeJuice");
}

void JuicerNode::vesselReleased() {
    if (getDelegate()) getDelegate()->showGuide("dropJuiceGuide");
}

void JuicerNode::pouringBegan() {
    audio::playEffect("sound/pouringDrink.mp3");
}

/*
 * Loads the finger from its layout on the first show and loops an animation on it until it is
 * hidden. The base class handles creation, restarting and hiding, while the subclasses supply the
 * starting pose and one cycle. Hiding keeps the finger, so a later show rewinds it instead of
 * loading it again.
 */
#include "Toolkit/Guides/GameGuideNode.h"

#include "Engine/Layout/Layout.h"
#include "Toolkit/Base/KBCSLoader.h"

using namespace engine;

namespace {

constexpr const char* kFingerLayout = "Ccs/Extension/UICommon/GameGuideLayer/FingerNode.csb";

constexpr float kDragSpeed = 400;
constexpr float kDragTilt = 10;
constexpr float kRaisedScale = 0.9f;
constexpr float kDraggingScale = 0.6f;
constexpr float kHoveringScale = 0.5f;
constexpr float kTappingScale = 0.3f;

}  // namespace

std::vector<Ref<Texture>> GameGuideNode::loadFingerAhead() {
    std::vector<std::string> files;
    for (const Ref<SpriteFrame>& frame : layout::loadPictures(kFingerLayout).frames) {
        // Frames without a texture, or whose texture has no file, offer nothing to load by name.
        if (frame->texture() && !frame->texture()->file().empty()) files.push_back(frame->texture()->file());
    }
    return Texture::loadAhead(files);
}

void GameGuideNode::show() {
    if (finger_) {
        // A finger that is showing already would otherwise run a second cycle beside the first, and jump between two
        // drags.
        finger_->stopAllActions();
        rewind(*finger_);
        // The cycle may have been stopped in the middle of a fade, which would leave the finger
        // faint.
        finger_->setOpacity(255);
    } else {
        finger_ = addChild(kb::KBCSLoader::createNode(kFingerLayout));
        if (!finger_) return;
        place(*finger_);
    }
    finger_->setVisible(true);
    finger_->run(act::forever(cycle()));
}

void GameGuideNode::hide() {
    if (!finger_) return;
    finger_->stopAllActions();
    finger_->setVisible(false);
}

void GameMoveGuideNode::rewind(Node& finger) const {
    finger.setScale(kRaisedScale);
    finger.setPosition(start_);
    finger.setRotation(0);
}

Action GameMoveGuideNode::cycle() const {
    // The finger leans by the direction of the drag: from x 100 to x 300 it turns to -10, the
    // other way to 10, and a vertical drag keeps it upright.
    const float tilt = end_.x < start_.x ? kDragTilt : end_.x > start_.x ? -kDragTilt : 0;
    const Action press = act::sequence(act::scaleTo(0.2f, kDraggingScale), act::rotateTo(0.3f, tilt));
    // The time follows the distance, so a drag of 800 units takes 800 / 400 = 2 seconds.
    const Action drag = act::eased(ease::sineOut, act::moveTo(start_.distanceTo(end_) / kDragSpeed, end_));
    // Runs after the fade-out and the pause, so the jump back to the start isn't seen.
    const Action goBack = act::callWithNode([this](Node& finger) { rewind(finger); });
    return act::sequence(press, drag, act::fadeOut(0.1f), act::delay(0.5f), goBack, act::fadeIn(0.1f));
}

void GameClickGuideLayer::rewind(Node& finger) const {
    finger.setScale(kHoveringScale);
    finger.setPosition(point_);
}

Action GameClickGuideLayer::cycle() const {
    // Ends at the scale it began with, so the one-second pulse repeats without a jump.
    return act::sequence(act::scaleTo(0.5f, kTappingScale), act::scaleTo(0.5f, kHoveringScale));
}

/*
 * Animates the sprites of the levels and changes their opacity. Arrows and sprays both loop
 * through playFrames, which hands a frame range to the action helper. The rubbing functions keep
 * no progress of their own: the node's opacity is the progress.
 */
#include "Game/UICommon/StoryEffects.h"

#include "Engine/Actions/Actions.h"
#include "Toolkit/Base/Screen.h"
#include "Toolkit/Tools/KBActionHelper.h"

using namespace engine;

namespace kb {

constexpr Frames kArrowFrames{"Images/ui/ui_jt_", 1, 4, 0.5f};

// The helper takes a number of frames instead of a last frame, so frames 1 to 4 are passed as 4 -
// 1 + 1 = 4, starting at 1.
void playFrames(Node* sprite, const Frames& frames, std::function<void()> afterPass, int passes) {
    KBActionHelper::getInstance()->playSpriteAnimationAction(sprite, frames.seconds, frames.prefix,
                                                             frames.last - frames.first + 1, frames.first,
                                                             std::move(afterPass), passes);
}

void loopFrames(Node* sprite, const Frames& frames) {
    playFrames(sprite, frames, {}, KBActionHelper::kForever);
}

void appear(Node* node, float seconds) {
    if (!node) return;
    node->setVisible(true);
    node->setOpacity(0);
    node->run(act::fadeIn(seconds));
}

void fadeAway(Node* node, float seconds) {
    if (node) node->run(act::fadeOut(seconds));
}

Ref<Sprite> makeArrow() {
    const Ref<Sprite> arrow = Sprite::create(kArrowFrames.firstFile());
    if (!arrow) return nullptr;
    arrow->setFlippedX(true);
    arrow->setFlippedY(true);
    loopFrames(arrow, kArrowFrames);
    return arrow;
}

void showArrow(Node* arrow) {
    if (!arrow) return;
    // Without this, each further call would add another loop to the one already running. It also
    // ends any other action on the arrow.
    arrow->stopAllActions();
    arrow->setVisible(true);
    loopFrames(arrow, kArrowFrames);
}

void hideArrow(Node* arrow) {
    if (!arrow) return;
    arrow->stopAllActions();
    arrow->setVisible(false);
}

// With a step of 30 and a limit of 200, seven strokes take the opacity from 0 to 210, each giving
// false; the eighth finds 210, sets 255 and gives true.
bool rubIn(Node* node, int step, int limit) {
    if (!node) return false;
    const bool done = node->opacity() >= limit;
    node->setOpacity(done ? 255 : std::min(node->opacity() + step, 255));
    return done;
}

bool rubOut(Node* node, int step, int limit) {
    if (!node) return false;
    const bool done = node->opacity() <= limit;
    // The clamp keeps a big step from going below zero: with a step of 100, an opacity of 55 above
    // the limit becomes 0, and the next stroke gives true.
    node->setOpacity(done ? 0 : std::max(node->opacity() - step, 0));
    return done;
}

Node* startSpray(Node* icon, const Spray& spray) {
    if (!icon) return nullptr;
    // Looking the spray up by name lets a caller start it repeatedly without stacking sprays.
    if (Node* present = icon->childByName(Spray::kName)) return present;
    Sprite* sprite = icon->addChild(Sprite::create(spray.frames.firstFile()), spray.zOrder);
    if (!sprite) return nullptr;
    sprite->setName(Spray::kName);
    sprite->setTag(spray.tag);
    sprite->setPosition(spray.place * kb::scale);
    loopFrames(sprite, spray.frames);
    return sprite;
}

void stopSpray(Node* icon) {
    if (Node* spray = icon ? icon->childByName(Spray::kName) : nullptr) spray->removeFromParent();
}

}  // namespace kb

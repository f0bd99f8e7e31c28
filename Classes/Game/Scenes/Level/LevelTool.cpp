/*
 * Carries out a level's orders on one tool by way of its drag helper, its icon and its table row.
 * The small steps `stop`, `freeze` and `sendBack` are combined into the larger ones that end a
 * tool's work. Methods that touch the icon first test the tool itself, since the weak reference to
 * the drag can become empty between calls.
 */
#include "Game/Scenes/Level/LevelTool.h"

#include "Game/UICommon/StoryEffects.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace kb {

void LevelTool::freeze() const {
    if (*this) drag_->bLocked = true;
}

void LevelTool::unfreeze() const {
    if (*this) drag_->unlock();
}

void LevelTool::sendBack() const {
    if (*this) drag_->backToOrigin();
}

void LevelTool::stop() const {
    if (!*this) return;
    icon()->stopAllActions();
    icon()->setScale(1);
}

void LevelTool::finish() const {
    stop();
    freeze();
    sendBack();
}

void LevelTool::standAside() const {
    stop();
    freeze();
    setVisible(false);
}

// Undoes what a level may have done to the icon: the tilt and tip anchor of `leverOn`, the touched
// picture, the hiding of `standAside`. The scale is restored by `stop`, inside `finish`.
void LevelTool::putAway() const {
    if (!*this) return;
    stopSpray(icon());
    showNormalIcon();
    icon()->setVisible(true);
    icon()->setRotation(0);
    icon()->setAnchor({0.5f, 0.5f});
    finish();
}

void LevelTool::setVisible(bool visible) const {
    if (*this) icon()->setVisible(visible);
}

void LevelTool::showPicture(const std::string& picture) const {
    if (*this && !picture.empty()) icon()->setTexture(picture);
}

void LevelTool::showNormalIcon() const {
    if (*this) showPicture(row_->getNormalIcon());
}

void LevelTool::showTouchedIcon() const {
    if (*this) showPicture(row_->getTouchedIcon());
}

void LevelTool::leaveExtraOn(Node* sprite) const {
    auto* picture = dynamic_cast<Sprite*>(sprite);
    // Only the row is needed here, so this works even after the icon has left the bar.
    if (row_ && picture) picture->setTexture(row_->getExtraParam());
}

void LevelTool::shift(Vec2 offset) const {
    if (*this) icon()->setPosition(icon()->position() + offset * kb::scale);
}

void LevelTool::placeOn(const Node& target) const {
    if (*this) icon()->setWorldPosition(target.worldPosition());
}

void LevelTool::leverOn(const Node& target, Vec2 tip) const {
    if (!*this) return;
    // Stopping comes before the turn is run, or it would cancel it.
    stop();
    freeze();
    // The anchor is set before the icon is placed, because `placeOn` moves the icon by its anchor.
    // The tip then lies on the target.
    icon()->setAnchor(tip);
    placeOn(target);
    icon()->run(act::rotateBy(kLeverSeconds, -45));
}

void LevelTool::playSound() const {
    if (row_ && !row_->getSoundPath().empty()) SoundManager::getInstance()->playSound(row_->getSoundPath());
}

void LevelTool::loopSound() const {
    if (row_ && !row_->getSoundPath().empty()) SoundManager::getInstance()->playSound(row_->getSoundPath(), true);
}

void LevelTool::stopSound() {
    // This stops the manager's current sound, whichever tool began it.
    SoundManager::getInstance()->stopCurSound();
}

}  // namespace kb

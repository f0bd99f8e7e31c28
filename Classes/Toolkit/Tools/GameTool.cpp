#include "Toolkit/Tools/GameTool.h"

#include "Engine/Actions/Actions.h"

using namespace engine;

namespace kb {

void GameTool::initWithBaseNode(Node& base) {
    baseNode_ = &base;
    setFitsPicture(false);
    setContentSize(base.contentSize());
    setPosition(base.contentSize().center());
    base.addChild(this);
}

bool MovableGameTool::onTouchBegan(const Touch& touch) {
    if (!GameTool::onTouchBegan(touch)) return false;
    lastLocation_ = touch.location;
    return true;
}

void MovableGameTool::onTouchMoved(const Touch& touch) {
    const Vec2 step = touch.location - std::exchange(lastLocation_, touch.location);
    if (movable_) getBaseNode()->setWorldPosition(getBaseNode()->worldPosition() + step);
    // Last, so that a listener sees where the node is now, and can hold it back.
    GameTool::onTouchMoved(touch);
}

void AutoBackMovableGameTool::initWithBaseNode(Node& base) {
    MovableGameTool::initWithBaseNode(base);
    origin_ = base.position();
}

void AutoBackMovableGameTool::onTouchEnded(const Touch& touch) {
    MovableGameTool::onTouchEnded(touch);
    if (!autoBack_) return;
    // Two glides would add up, and carry the tool past its place.
    getBaseNode()->stopAction(kGlideTag);
    getBaseNode()->run(act::moveTo(autoBackDuration_, origin_).tagged(kGlideTag));
}

}  // namespace kb

/*
 * Carries a tool from pick to match to the way back. A touch is taken only while the tool is free,
 * each move shifts the node before the listener hears of it, and letting go starts the glide. Both
 * ways home end in goHome, which disables the tool and lets the arrival restore what was put
 * aside.
 */
#include "Toolkit/Tools/DragTool.h"

#include "Engine/Actions/Actions.h"

using namespace engine;

namespace kb {
namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kTinyScale = 0.01f;

}  // namespace

void DragTool::unlock() {
    bLocked = false;
    bReleased = true;
}

void DragTool::setBEnable(bool enable) {
    bEnable_ = enable;
    // A scene that stopped the node's actions has cut the way home short, and now has the last word.
    if (!getBaseNode()->isRunningAction(kGlideTag)) enableAtHome_.reset();
}

Rect DragTool::getWorldBoundingBox(const Node* node) {
    if (!node) return {};
    const Rect box = node->boundingBox();
    return {node->parent() ? node->parent()->toWorld(box.origin) : box.origin, box.size};
}

bool DragTool::onTouchBegan(const Touch& touch) {
    if (!isFree()) return false;
    bReleased = false;
    if (!MovableGameTool::onTouchBegan(touch)) return false;
    held_ = true;
    if (listener()) listener()->pickTool(no_);
    return true;
}

void DragTool::onTouchMoved(const Touch& touch) {
    if (!isFree() || bReleased) return;
    MovableGameTool::onTouchMoved(touch);
    if (!listener()) return;
    // Taken before the listener runs, so the match is judged where the finger brought the node,
    // even if toolMove shifts it.
    const Vec2 point = getBaseNode()->worldPosition();
    listener()->toolMove(no_);
    // The listener is asked for again because toolMove may have cleared it or switched auto-match
    // off.
    if (bAutoMatch_ && listener()) reportMatches(point);
}

void DragTool::onTouchEnded(const Touch& touch) {
    bReleased = true;
    held_ = false;
    // Settled before the callbacks, so a listener that locks or disables the tool in them does not
    // stop the glide.
    const bool glides = isFree() && getMovable();
    if (glides && listener()) listener()->resetTool(no_, getAutoBackDuration());
    // Passes over AutoBackMovableGameTool's step, which would follow the auto-back flag and send
    // even a locked tool home.
    GameTool::onTouchEnded(touch);
    if (glides) backToOrigin();
}

void DragTool::onTouchCancelled(const Touch& touch) {
    held_ = false;
    MovableGameTool::onTouchCancelled(touch);
}

void DragTool::backToOrigin() {
    const Action glide = act::moveTo(getAutoBackDuration(), getOriginPosition());
    // A scale is still put aside when a growth has not arrived; the glide then finishes the growth
    // too.
    goHome(scaleAtHome_ ? act::together(glide, act::scaleTo(getAutoBackDuration(), *scaleAtHome_)) : glide);
}

void DragTool::scaleBackToOrigin() {
    // A growth to 0.8 that is restarted at 0.3 still aims for 0.8.
    scaleAtHome_ = scaleAtHome_.value_or(getBaseNode()->scale());
    getBaseNode()->setScale(kTinyScale);
    getBaseNode()->setPosition(getOriginPosition());
    goHome(act::scaleTo(kGrowSeconds, *scaleAtHome_));
}

void DragTool::goHome(const Action& way) {
    enableAtHome_ = enableAtHome_.value_or(bEnable_);
    bEnable_ = false;
    // The action runs on the base node, which may outlive the tool, hence the weak reference.
    const auto arrive = [self = WeakRef<DragTool>(this)] {
        if (!self) return;
        // Emptying the stored flag lets the next return put aside a fresh one. If setBEnable has
        // already emptied it, the current flag stands.
        self->bEnable_ = std::exchange(self->enableAtHome_, std::nullopt).value_or(self->bEnable_);
        self->scaleAtHome_.reset();
    };
    getBaseNode()->stopAction(kGlideTag);
    getBaseNode()->run(act::sequence(way, act::call(arrive)).tagged(kGlideTag));
}

}  // namespace kb

/*
 * Moves and dresses one tool that the player drags. The scene offers it, picks and resets it as
 * the player takes it up and lets it go, or lets it glide to a point when a step takes over.
 * glideTo locks the tool and does not unlock it at the end, so that is left to the step. The look
 * it had on the tray is saved at construction and comes back on both ways home.
 */
#include "Hospital/Treatments/TrayTool.h"

#include "Common/Layers/Effects.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr float kBowSeconds = 0.3f;
constexpr float kBowScale = 1.25f;
constexpr const char* kLateRest = "delayBack";

ToolLook lookOf(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return {sprite ? sprite->file() : "", node.scale(), node.rotation(), node.opacity()};
}

}  // namespace

TrayTool::TrayTool(Row row, Node* tray, DragToRectTool* drag)
    : row_(std::move(row)), face_(drag->getBaseNode()), drag_(drag), resting_(lookOf(*face_)) {
    // resting_ has been read by now, from the tool's own node. Only after that may face_ become
    // the holder.
    if (face_->parent() != tray) face_ = face_->parent();
    drag_->setEnabled(false);
}

void TrayTool::offer() {
    // A box or a bowl is only lit up: the bow and the sparkle are the tool's own, also where it is kept out of sight.
    face_->setColor(kWhite);
    // 1.25 and its inverse bring the scale back to where it was. Dragging opens after these 0.6
    // seconds, so the bow cannot mix with the scale of the held look.
    node()->run(act::sequence(act::scaleBy(kBowSeconds, kBowScale), act::scaleBy(kBowSeconds, 1 / kBowScale),
                              act::call([this] { drag_->setEnabled(true); })));
    kb::burstParticles(node(), "Particles/ulockEffect.plist", node()->contentSize().center());
}

void TrayTool::retire() {
    // A locked tool is left to the step that is moving it.
    if (!drag_->bLocked && drag_->isHeld()) glideHome();
    lock();
}

void TrayTool::pick() {
    // Picked again on its way home, the tool would otherwise lose its held look when the late rest
    // falls due.
    node()->unschedule(kLateRest);
    wear(row_.held);
    if (row_.onPick) row_.onPick(*this);
}

void TrayTool::reset(float glideSeconds) {
    if (row_.restsLate) {
        node()->scheduleOnce(kLateRest, glideSeconds, [this] { wear(resting_); });
    } else {
        wear(resting_);
    }
    if (row_.onReset) row_.onReset(*this);
}

void TrayTool::wear(const ToolLook& look) {
    // A picture needs a sprite. lookOf leaves it empty for other nodes, so their resting look
    // passes by here.
    if (!look.picture.empty()) kb::expect<Sprite>(node())->setTexture(look.picture);
    if (look.scale) node()->setScale(*look.scale);
    if (look.rotation) node()->setRotation(*look.rotation);
    if (look.opacity) node()->setOpacity(*look.opacity);
}

void TrayTool::glideTo(Vec2 point, const Approach& approach, std::function<void()> then) {
    lock();
    // The point comes in world coordinates, but the move runs in those of the parent.
    const Action move = act::moveTo(approach.seconds, node()->parent()->toLocal(point));
    const Action turn = act::rotateTo(approach.seconds, approach.rotation.value_or(node()->rotation()));
    node()->run(act::sequence(act::together(move, turn), act::call(std::move(then))));
}

void TrayTool::glideHome() {
    drag_->backToOrigin();
    reset(drag_->getAutoBackDuration());
}

void TrayTool::growBack() {
    wear(resting_);
    drag_->scaleBackToOrigin();
}

/*
 * Carries one touch from its start to its end, and copies widget trees. The listener calls
 * `begin`, which asks `onTouchBegan` and then lists the touch-enabled widgets from this one up to
 * the root as watchers. `move` and `finish` serve that list before the widget itself; once a
 * watcher takes the touch over, the widget hears a cancel and nothing more of it. Copying recurses
 * between `cloneNode`, `copyNodeWithChildren` and `Widget::clone`.
 */
#include "Engine/Widgets/Widget.h"

#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/NineSlice.h"

namespace engine {
namespace {

Ref<Node> cloneNode(const Node& original);

void copyNodeWithChildren(const Node& original, Node& copy) {
    copy.setName(original.name());
    copy.setTag(original.tag());
    copy.setContentSize(original.contentSize());
    copy.setAnchor(original.anchor());
    copy.setPlacedByCorner(original.isPlacedByCorner());
    copy.setPosition(original.position());
    copy.setRotation(original.rotation());
    copy.setScaleX(original.scaleX());
    copy.setScaleY(original.scaleY());
    copy.setVisible(original.isVisible());
    copy.setColor(original.color());
    copy.setOpacity(original.opacity());
    copy.setCascadesColor(original.cascadesColor());
    copy.setCascadesOpacity(original.cascadesOpacity());
    for (const auto& child : original.children()) copy.addChild(cloneNode(*child), child->zOrder());
}

// The copy is a `NineSlice` even for a plain `Sprite`, with slicing off in that case.
Ref<Node> cloneSprite(const Sprite& original) {
    auto copy = NineSlice::create();
    auto* sliced = dynamic_cast<const NineSlice*>(&original);
    copy->setSliced(sliced && sliced->isSliced());
    if (sliced) copy->setCenter(sliced->center());
    copy->setFrame(original.frame());
    copy->setFlippedX(original.isFlippedX());
    copy->setFlippedY(original.isFlippedY());
    copy->setBlend(original.blend());
    return copy;
}

Ref<Node> cloneLabel(const Label& original) {
    auto copy = make<Label>();
    copy->copyStyle(original);
    copy->setText(original.text());
    return copy;
}

Ref<Node> cloneNode(const Node& original) {
    // Must come first and return: `clone` already copies the properties and children, so going on
    // to `copyNodeWithChildren` would add the children twice.
    if (auto* widget = dynamic_cast<const Widget*>(&original)) return widget->clone();
    auto* sprite = dynamic_cast<const Sprite*>(&original);
    auto* label = dynamic_cast<const Label*>(&original);
    auto copy = sprite ? cloneSprite(*sprite) : label ? cloneLabel(*label) : Node::create();
    copyNodeWithChildren(original, *copy);
    return copy;
}

}  // namespace

Ref<Widget> Widget::create() {
    return make<Widget>();
}

Widget::Widget() {
    setAnchor({0.5f, 0.5f});
    setCascadesColor(true);
    setCascadesOpacity(true);
    listener_ = addTouchListener({
        .began = [this](const Touch& touch) { return begin(touch); },
        .moved = [this](const Touch& touch) { move(touch); },
        .ended = [this](const Touch& touch) { finish(touch, false); },
        .cancelled = [this](const Touch& touch) { finish(touch, true); },
        .swallows = true,
    });
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    refreshLook();
}

void Widget::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) refreshLook();
}

void Widget::setSwallowsTouches(bool swallows) {
    swallows_ = swallows;
    Node::setSwallowsTouches(listener_, swallows);
}

void Widget::setOnClick(std::function<void()> handler) {
    // An empty function is not wrapped, since the lambda around it would count as a handler and
    // throw when clicked.
    onClick_ = nullptr;
    if (handler) onClick_ = [handler = std::move(handler)](Widget*) { handler(); };
}

bool Widget::takesTouchAt(Vec2 world) const {
    if (!touchEnabled_ || !isShown() || !isHit(world)) return false;
    // Starts at the widget itself, so its own `enabled_` and `clipsAway` count too.
    // `touchEnabled_` of an ancestor does not matter.
    for (const Node* node = this; node; node = node->parent()) {
        auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && (!widget->enabled_ || widget->clipsAway(world))) return false;
    }
    return true;
}

Ref<Widget> Widget::clone() const {
    auto copy = cloneOwnKind();
    copyNodeWithChildren(*this, *copy);
    copy->onClick_ = onClick_;
    copy->onTouch_ = onTouch_;
    // `setEnabled` overwrites the brightness, so `setBright` has to follow: an enabled widget with
    // brightness off would otherwise come out bright.
    copy->setEnabled(enabled_);
    copy->setBright(bright_);
    copy->setTouchEnabled(touchEnabled_);
    copy->setSwallowsTouches(swallows_);
    return copy;
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!takesTouchAt(touch.location)) return false;
    // Stored before the report, so that the handler can read it through `touch()`.
    touch_ = touch;
    setPressed(true);
    report(TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    setPressed(isHit(touch.location));
    report(TouchPhase::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    const bool inside = isHit(touch.location);
    // Read before the report, so a touch handler that disables the widget does not stop this
    // click. A widget disabled earlier in the touch gets Ended but no click.
    const bool clicked = inside && enabled_;
    setPressed(false);
    report(inside ? TouchPhase::Ended : TouchPhase::Cancelled);
    if (auto handler = onClick_; handler && clicked) handler(this);
}

void Widget::onTouchCancelled(const Touch&) {
    setPressed(false);
    report(TouchPhase::Cancelled);
}

void Widget::report(TouchPhase phase) {
    // A copy, since the handler may replace itself.
    if (auto handler = onTouch_) handler(this, phase);
}

bool Widget::begin(const Touch& touch) {
    // A handler may drop the last other reference to the widget, whose members are still used
    // below.
    const Ref<Widget> keepAlive = this;
    if (!onTouchBegan(touch)) return false;
    takenOver_ = false;
    watchers_.clear();
    for (Node* node = this; node; node = node->parent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (!widget || !widget->touchEnabled_) continue;
        watchers_.emplace_back(widget);
        widget->watchBegan(touch);
    }
    return true;
}

void Widget::move(const Touch& touch) {
    const Ref<Widget> keepAlive = this;
    touch_ = touch;
    // `any_of` stops at the first watcher that answers true, so those further out miss that step.
    // This runs even after a takeover, since the watcher that took the touch still has to follow
    // it.
    const bool wanted =
        std::ranges::any_of(watchers_, [&](auto& watcher) { return watcher && watcher->watchMoved(touch); });
    if (takenOver_) return;
    takenOver_ = wanted;
    wanted ? onTouchCancelled(touch) : onTouchMoved(touch);
}

void Widget::finish(const Touch& touch, bool cancelled) {
    const Ref<Widget> keepAlive = this;
    touch_ = touch;
    // The watchers hear the end whether or not the touch was cancelled or taken over.
    for (const auto& watcher : std::exchange(watchers_, {})) {
        if (watcher) watcher->watchEnded();
    }
    // The widget already had its cancel in `move`; a second ending must not follow.
    if (takenOver_) return;
    cancelled ? onTouchCancelled(touch) : onTouchEnded(touch);
}

}  // namespace engine

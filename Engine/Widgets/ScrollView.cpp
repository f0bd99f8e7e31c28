/*
 * Scrolls by moving one inner node, which holds the children, under a clipping panel. The watch
 * methods turn a finger's path into a drag once it has strayed far enough, and its end into a
 * glide to restingPosition. Drags, glides and direct calls all go through moveInner, which informs
 * subclasses and the scroll handler.
 */
#include "Engine/Widgets/ScrollView.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Director.h"

namespace engine {
namespace {

/// A finger that strays less than this is still tapping.
constexpr float kDragThreshold = 8;
/// How much of a pull beyond the ends the content follows.
constexpr float kOverpull = 0.4f;
/// A swipe carries on as far as it would get in this time.
constexpr float kThrowSeconds = 0.2f;
// Caps the throw: a speed of 4000 would carry 800 in the time above, but gets 500.
constexpr float kMaxThrow = 500;
/// A finger that rested this long before it left throws nothing.
constexpr int kRestFrames = 5;

// Fast at first: halfway through the time, 1 - 0.5^3 = 0.875 of the way is done.
float slowingDown(float progress) {
    return 1 - std::pow(1 - progress, 3.f);
}

}  // namespace

Ref<ScrollView> ScrollView::create(Size viewSize, ScrollDirection direction) {
    return make<ScrollView>(viewSize, direction);
}

ScrollView::ScrollView(Size viewSize, ScrollDirection direction)
    : inner_(addPart(Node::create(), 1)), direction_(direction) {
    inner_->setCascadesColor(true);
    inner_->setCascadesOpacity(true);
    setChildHolder(inner_);
    setClips(true);
    setTouchEnabled(true);
    ScrollView::setContentSize(viewSize);
}

void ScrollView::setContentSize(Size size) {
    // Measured before the size changes. As y points up, a view growing from 200 to 260 lifts the
    // inner node by 60, which keeps its top edge as far from the view's top as before.
    const float growth = size.height - contentSize().height;
    Panel::setContentSize(size);
    inner_->setPositionY(innerPosition().y + growth);
    // Applies the size last asked for again, since its lower limit, the view's size, has changed.
    setInnerSize(wantedInnerSize_);
}

void ScrollView::setInnerSize(Size size) {
    wantedInnerSize_ = size;
    // Read before the resize. In a view 200 high, content 300 high at y -100 has its top at 200;
    // grown to 500, it moves to y -300 and the top stays at 200.
    const float top = innerPosition().y + innerSize().height;
    inner_->setContentSize({std::max(size.width, contentSize().width), std::max(size.height, contentSize().height)});
    moveInner({innerPosition().x, withinBounds({0, top - innerSize().height}).y});
}

Vec2 ScrollView::farthestInnerPosition() const {
    return {contentSize().width - innerSize().width, contentSize().height - innerSize().height};
}

Vec2 ScrollView::withinBounds(Vec2 position) const {
    const Vec2 farthest = farthestInnerPosition();
    // The clamp needs a lower limit of at most 0, which holds because setInnerSize never makes the
    // content smaller than the view.
    return {std::clamp(position.x, farthest.x, 0.f), std::clamp(position.y, farthest.y, 0.f)};
}

void ScrollView::setInnerPosition(Vec2 position) {
    inner_->stopAllActions();
    // The next drag adds to this, so it must match the new place.
    pulledTo_ = position;
    moveInner(position);
}

void ScrollView::moveInner(Vec2 position) {
    const bool moved = position != innerPosition();
    inner_->setPosition(position);
    // Called even without a move, because setInnerSize comes through here too and a subclass may
    // have to react to the new size. The handler below hears real moves only.
    onScrolled();
    if (auto handler = onScroll_; handler && moved) handler();
}

void ScrollView::scrollTo(Vec2 position, float seconds) {
    inner_->stopAllActions();
    if (position == innerPosition()) return;
    inner_->run(act::tween(seconds, [this, position](Node&) -> act::Step {
        return [this, position, from = innerPosition()](float t) { moveInner(lerp(from, position, slowingDown(t))); };
    }));
}

void ScrollView::scrollToTop(float seconds) {
    scrollTo({innerPosition().x, farthestInnerPosition().y}, seconds);
}

void ScrollView::scrollToLeft(float seconds) {
    scrollTo({0, innerPosition().y}, seconds);
}

Vec2 ScrollView::alongAxis(Vec2 offset) const {
    return direction_ == ScrollDirection::Vertical ? Vec2(0, offset.y) : Vec2(offset.x, 0);
}

void ScrollView::watchBegan(const Touch& touch) {
    finger_ = toLocal(touch.location);
    lastMoveFrame_ = director().frameCount();
    dragging_ = false;
}

bool ScrollView::watchMoved(const Touch& touch) {
    if (!finger_) return false;
    const Vec2 finger = toLocal(touch.location);
    const Vec2 offset = alongAxis(finger - *finger_);
    if (!dragging_) {
        // Until the drag starts, finger_ stays where the finger came down, so small steps add up:
        // three of 3 make 9 and begin a drag.
        if (offset.length() < kDragThreshold) return false;
        dragging_ = true;
        // Stops a glide still under way and makes the pull start from where the content is now.
        setInnerPosition(innerPosition());
    }
    finger_ = finger;
    // A move purely across the axis is skipped, so it neither clears the velocity nor counts as
    // recent movement.
    if (offset != Vec2()) dragBy(offset);
    return true;
}

void ScrollView::dragBy(Vec2 offset) {
    const long frames = director().frameCount() - std::exchange(lastMoveFrame_, director().frameCount());
    // Several moves may arrive in one frame; counting at least one avoids a division by zero.
    velocity_ = offset / (std::max(frames, 1L) * kFrameSeconds);
    pulledTo_ += offset;
    const Vec2 bounded = withinBounds(pulledTo_);
    if (!bounces_) pulledTo_ = bounded;
    // The pull is stored in full but shown in part: 50 beyond an end appears as 20. Without
    // bouncing it was cut to the bounds above, so turning back moves the content at once.
    moveInner(bounded + (pulledTo_ - bounded) * kOverpull);
}

void ScrollView::watchEnded() {
    finger_.reset();
    // A tap that never became a drag leaves the content alone.
    if (!std::exchange(dragging_, false)) return;
    const bool thrown = director().frameCount() - lastMoveFrame_ < kRestFrames;
    const float distance = thrown ? std::min(velocity_.length() * kThrowSeconds, kMaxThrow) : 0;
    // Runs without a throw as well, since a pull past the ends must come back into bounds.
    scrollTo(restingPosition(innerPosition() + velocity_.normalized() * distance));
}

}  // namespace engine

// A clipping panel whose children lie in an inner container that the finger drags; all scrolling is built on it.
// A tap goes to the widget or menu under the finger, and a drag cancels it. There is no scroll bar.
#pragma once

#include <optional>

#include "Engine/Widgets/Panel.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal };

class ScrollView : public Panel {
public:
    static Ref<ScrollView> create(Size viewSize = {}, ScrollDirection direction = ScrollDirection::Vertical);
    /// With touch off the view does not scroll by hand, and its widgets keep every touch.
    explicit ScrollView(Size viewSize = {}, ScrollDirection direction = ScrollDirection::Vertical);

    void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection direction() const { return direction_; }
    /// Whether the content can be pulled past its ends, and springs back. Off at first.
    void setBounces(bool bounces) { bounces_ = bounces; }
    /// Hears every change of the inner position, by hand, by code or animated.
    void setOnScroll(std::function<void()> handler) { onScroll_ = std::move(handler); }

    /// The parent of the view's children.
    Node* inner() const { return inner_; }
    Size innerSize() const { return inner_->contentSize(); }
    /// Is never less than the view's size. The content's top edge stays where it is.
    void setInnerSize(Size size);
    void setContentSize(Size size) override;

    /// (0, 0) shows the bottom left of the content, and `farthestInnerPosition` its top right.
    Vec2 innerPosition() const { return inner_->position(); }
    Vec2 farthestInnerPosition() const;
    /// Ends any glide. The position may be out of bounds, and stays so until the view is scrolled.
    void setInnerPosition(Vec2 position);

    // These glide, slowing down towards the end.
    void scrollTo(Vec2 innerPosition, float seconds = kGlideSeconds);
    void scrollToTop(float seconds);
    void scrollToLeft(float seconds);
    bool isScrolling() const { return dragging_ || inner_->actionCount() > 0; }

protected:
    static constexpr float kGlideSeconds = 0.4f;

    /// The inner position has changed.
    virtual void onScrolled() {}
    /// Where the content comes to rest, given where the swipe alone would carry it.
    virtual Vec2 restingPosition(Vec2 thrownTo) const { return withinBounds(thrownTo); }
    Vec2 withinBounds(Vec2 position) const;

    void watchBegan(const Touch& touch) override;
    bool watchMoved(const Touch& touch) override;
    void watchEnded() override;

private:
    Vec2 alongAxis(Vec2 offset) const;
    void dragBy(Vec2 offset);
    void moveInner(Vec2 position);

    Node* inner_;
    Size wantedInnerSize_;
    ScrollDirection direction_;
    std::function<void()> onScroll_;
    /// The finger in the view's space: where it came down, and during a drag where it was last.
    std::optional<Vec2> finger_;
    Vec2 pulledTo_;
    Vec2 velocity_;
    long lastMoveFrame_ = 0;
    bool dragging_ = false;
    bool bounces_ = false;
};

}  // namespace engine

// A node that takes touches on its own rectangle; the base of buttons, panels, scroll views and menus.
// It takes one only while it and all its ancestors are visible and enabled and none of them clips the point. From then
// on it gets the rest of that touch whatever happens to it, unless a scroll view around it turns the touch into a drag.
#pragma once

#include <functional>
#include <vector>

#include "Engine/Scene/Node.h"

namespace engine {

/// A release outside the widget counts as cancelled.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Widget : public Node {
public:
    using ClickHandler = std::function<void(Widget* sender)>;
    using TouchHandler = std::function<void(Widget* sender, TouchPhase)>;

    static Ref<Widget> create();
    /// Anchored at its centre, with touch off; hands its tint and opacity down.
    Widget();

    /// A disabled widget also keeps touches from the widgets inside it. Brightness follows, and may be set afterwards.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Concerns this widget alone, and does not show.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Only the look: a widget that is not bright shows as disabled.
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    /// Whether the finger is down on it.
    bool isPressed() const { return pressed_; }
    /// On at first.
    void setSwallowsTouches(bool swallows);
    bool swallowsTouches() const { return swallows_; }

    // Each replaces the earlier handler, also one that a layout bound.
    void setOnClick(ClickHandler handler) { onClick_ = std::move(handler); }
    void setOnClick(std::function<void()> handler);
    void setOnClick(std::nullptr_t) { onClick_ = nullptr; }
    void setOnTouch(TouchHandler handler) { onTouch_ = std::move(handler); }
    /// The latest touch that the widget took: where it began and where it is.
    const Touch& touch() const { return touch_; }

    /// Whether a finger put down there would be taken, if nothing lay above.
    bool takesTouchAt(Vec2 world) const;

    /// A copy with the same handlers and with copies of the widgets, sprites, labels and plain nodes below it.
    Ref<Widget> clone() const;
    /// Whether a touch at that point lands on this widget; a touch that ends elsewhere is cancelled.
    virtual bool isHit(Vec2 world) const { return containsWorldPoint(world); }

protected:
    // Overrides call these for the pressed look and the handlers. `onTouchBegan` is offered every touch.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

    /// Whether the widgets inside cannot be touched at that point.
    virtual bool clipsAway(Vec2 /*world*/) const { return false; }
    /// Enabled, bright or pressed has changed.
    virtual void refreshLook() {}
    /// A new widget of the same class, with what that class adds to `Widget` copied.
    virtual Ref<Widget> cloneOwnKind() const { return create(); }

    // A widget also watches the touches that it or a widget inside it took, and may hear each step twice.
    virtual void watchBegan(const Touch&) {}
    /// True takes the touch over, and cancels it for the widget that took it.
    virtual bool watchMoved(const Touch&) { return false; }
    virtual void watchEnded() {}

private:
    bool begin(const Touch& touch);
    void move(const Touch& touch);
    void finish(const Touch& touch, bool cancelled);
    void setPressed(bool pressed);
    void report(TouchPhase phase);

    ClickHandler onClick_;
    TouchHandler onTouch_;
    Touch touch_;
    std::vector<WeakRef<Widget>> watchers_;
    ListenerId listener_ = 0;
    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool bright_ = true;
    bool pressed_ = false;
    bool swallows_ = true;
    bool takenOver_ = false;
};

}  // namespace engine

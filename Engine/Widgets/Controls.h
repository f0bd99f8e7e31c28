// Controls that are put together in code from nodes of the caller's making: a button and a slider.
#pragma once

#include <map>

#include "Engine/Widgets/Widget.h"

namespace engine {

enum class ControlState { Normal = 1, Highlighted = 2, Disabled = 4, Selected = 8 };

/// Shows one background node for each state, falling back to the normal one; each is stretched to the button's size.
/// A completed tap is its click.
class ControlButton : public Widget {
public:
    /// Takes the size of the background, until it is given another with `setContentSize`.
    static Ref<ControlButton> create(Ref<Node> normalBackground = nullptr);
    ControlButton();

    /// Replaces the state's background.
    void setBackground(ControlState state, Ref<Node> background);
    /// The state's own background, or null.
    Node* background(ControlState state) const;
    void setContentSize(Size size) override;

    /// Disabled holds over selected, and selected over highlighted.
    ControlState state() const;
    virtual void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    /// Whether the background grows a little under the finger. On at first.
    void setZoomsOnTouch(bool zooms) { zooms_ = zooms; }
    /// Hears the finger come down. Replaces the touch handler.
    void setOnTouchDown(ClickHandler handler);

protected:
    void refreshLook() override;

private:
    std::map<ControlState, Node*> backgrounds_;
    bool selected_ = false;
    bool zooms_ = true;
};

/// A thumb that the finger moves along a track, for a value from 0 to 1. It is as large as the track.
class Slider : public Widget {
public:
    /// Null when either node is.
    static Ref<Slider> create(Ref<Node> track, Ref<Node> thumb);
    Slider(const Ref<Node>& track, const Ref<Node>& thumb);

    float value() const { return value_; }
    /// Tells the handler when the value changes.
    void setValue(float value);
    void setOnValueChanged(std::function<void(float value)> handler) { onValueChanged_ = std::move(handler); }
    Node* thumb() const { return thumb_; }

protected:
    bool isHit(Vec2 world) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    void slideTo(Vec2 world);

    Node* thumb_;
    float value_ = 0;
    std::function<void(float)> onValueChanged_;
};

}  // namespace engine

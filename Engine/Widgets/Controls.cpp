/*
 * Keeps a button's and a slider's looks in step with their state. The button holds its backgrounds
 * in a map by state, and refreshLook picks the visible one by asking state(). The slider sends
 * touches through slideTo to setValue, which moves the thumb and tells the handler.
 */
#include "Engine/Widgets/Controls.h"

namespace engine {
namespace {

constexpr float kTouchZoom = 1.1f;

}  // namespace

Ref<ControlButton> ControlButton::create(Ref<Node> normalBackground) {
    auto button = make<ControlButton>();
    button->setBackground(ControlState::Normal, normalBackground);
    return button;
}

ControlButton::ControlButton() {
    setTouchEnabled(true);
}

void ControlButton::setBackground(ControlState state, Ref<Node> node) {
    if (Node* old = background(state)) old->removeFromParent();
    backgrounds_.erase(state);
    if (node) backgrounds_[state] = addPart(node);
    // Only a button that has no size yet takes the node's: given a 120 by 40 background it becomes
    // that large, and a later one of 90 by 30 is stretched to it. The size is set in either case,
    // as that also fits and centres the new node.
    const bool givesSize = node && contentSize() == Size();
    setContentSize(givesSize ? node->contentSize() : contentSize());
    refreshLook();
}

Node* ControlButton::background(ControlState state) const {
    const auto found = backgrounds_.find(state);
    return found == backgrounds_.end() ? nullptr : found->second;
}

void ControlButton::setContentSize(Size size) {
    Widget::setContentSize(size);
    for (const auto& [state, node] : backgrounds_) {
        node->setContentSize(size);
        node->setAnchor({0.5f, 0.5f});
        node->setPosition(size.center());
    }
}

ControlState ControlButton::state() const {
    if (!isEnabled()) return ControlState::Disabled;
    if (selected_) return ControlState::Selected;
    return isPressed() ? ControlState::Highlighted : ControlState::Normal;
}

void ControlButton::setSelected(bool selected) {
    selected_ = selected;
    refreshLook();
}

void ControlButton::setOnTouchDown(ClickHandler handler) {
    setOnTouch([handler = std::move(handler)](Widget* sender, TouchPhase phase) {
        if (phase == TouchPhase::Began) handler(sender);
    });
}

void ControlButton::refreshLook() {
    const ControlState shown = backgrounds_.contains(state()) ? state() : ControlState::Normal;
    for (const auto& [state, node] : backgrounds_) {
        node->setVisible(state == shown);
        node->setScale(zooms_ && isPressed() ? kTouchZoom : 1);
    }
}

Ref<Slider> Slider::create(Ref<Node> track, Ref<Node> thumb) {
    return track && thumb ? make<Slider>(track, thumb) : nullptr;
}

Slider::Slider(const Ref<Node>& track, const Ref<Node>& thumb) : thumb_(addPart(thumb, 1)) {
    addPart(track)->setAnchor({0, 0});
    setContentSize(track->contentSize());
    // The value starts at 0, for which setValue would return early, so the thumb is placed here.
    thumb_->setPosition(contentSize().at({0, 0.5f}));
    setTouchEnabled(true);
}

void Slider::setValue(float value) {
    value = std::clamp(value, 0.f, 1.f);
    // A value that is the same after clamping moves nothing and tells nobody: at 1, a call with
    // 1.3 ends here.
    if (std::exchange(value_, value) == value) return;
    thumb_->setPosition(contentSize().at({value, 0.5f}));
    // The copy keeps the handler whole while it runs, even if it sets another.
    if (auto handler = onValueChanged_) handler(value);
}

bool Slider::isHit(Vec2 world) const {
    return containsWorldPoint(world) || thumb_->containsWorldPoint(world);
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch)) return false;
    slideTo(touch.location);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    Widget::onTouchMoved(touch);
    slideTo(touch.location);
}

void Slider::slideTo(Vec2 world) {
    // On a track 200 wide, x 50 gives 0.25, and x -20 gives -0.1, which setValue clamps to 0.
    // Without a width there is nothing to divide by.
    if (contentSize().width > 0) setValue(toLocal(world).x / contentSize().width);
}

}  // namespace engine

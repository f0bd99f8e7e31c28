/*
 * Runs a pop-up's mask and its sub node side by side. The mask fades by actions of its own, while
 * the subclass's entrance or departure runs on the layer under one tag, so the latest replaces the
 * one under way. A sub node is posed hidden as it is set, which is where the next entrance starts
 * from.
 */
#include "Toolkit/Popups/CPPopLayer.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Texture.h"

using namespace engine;

namespace PictorDraw {
namespace {

constexpr int kMaskOrder = -999;
constexpr int kMaskOpacity = 90;
/// The mask's fades and every departure take this long.
constexpr float kSeconds = 0.4f;
constexpr int kAnimationTag = 1;

}  // namespace

CPPopLayer::~CPPopLayer() {
    Texture::dropUnused();
}

bool CPPopLayer::initWithWidthAndHeight(float width, float height) {
    if (!init()) return false;
    setTouchEnabled(true);
    setContentSize({width, height});
    // Transparent until the first show, and far below the sub node's order of 0.
    mask_ = addChild(ColorLayer::create(kTransparent, contentSize()), kMaskOrder);
    return true;
}

void CPPopLayer::setSubNode(const Ref<Node>& node) {
    if (node == subNode_.get()) return;
    if (subNode_) subNode_->removeFromParent();
    subNode_ = node;
    if (!node) return;
    node->setPlacedByCorner(false);
    node->setAnchor({0.5f, 0.5f});
    node->setPosition(contentSize().center());
    // The pose comes after the centring, because the drop-down's one overwrites the y set there.
    poseHidden(*addChild(node, 0));
}

void CPPopLayer::setWillHideTarget(HideCallback willHide, HideCallback didHide) {
    willHide_ = std::move(willHide);
    didHide_ = std::move(didHide);
}

void CPPopLayer::show(bool animated) {
    fadeMask(kMaskOpacity, animated);
    Node* node = getSubNode();
    if (!node) return;
    if (!animated) return poseShown(*node);
    animate(act::on(node, entrance(*node)));
}

void CPPopLayer::hide(bool animated, bool remove) {
    if (willHide_) willHide_(this);
    fadeMask(0, animated);
    if (!animated) {
        if (remove) hiddenAnimationDone();
        return;
    }
    Node* node = getSubNode();
    // Without a sub node, a delay as long as the mask's fade takes the departure's place, so a
    // removal still waits for the mask.
    std::vector<Action> steps = {node ? act::on(node, departure(*node)) : act::delay(kSeconds)};
    // Comes before the removal step, so the callback gets a layer that is still in its parent.
    if (node && didHide_) steps.push_back(act::call([this] { didHide_(this); }));
    if (remove && !animating_) steps.push_back(act::call([this] { hiddenAnimationDone(); }));
    animate(act::sequence(std::move(steps)));
}

// The animating flag holds back only a fade; an immediate change of opacity still goes through.
void CPPopLayer::fadeMask(int opacity, bool animated) {
    if (animated && animating_) return;
    mask_->stopAllActions();
    if (!animated) return mask_->setOpacity(opacity);
    mask_->run(act::fadeTo(kSeconds, opacity));
}

void CPPopLayer::animate(const Action& action) {
    // Cuts the old sequence with all its remaining steps: a show during an animated hide also
    // cancels that hide's closing callback and its removal.
    stopAction(kAnimationTag);
    run(action.tagged(kAnimationTag));
}

// Puts the node's top on the layer's top edge, given the centred anchor: in a layer 600 high, a
// node 200 high rests at y 500.
Vec2 CPDropDownPopLayer::restingPlace(const Node& node) const {
    return {node.position().x, contentSize().height - node.contentSize().height / 2};
}

// Three legs of a third of kSeconds each overshoot and settle: with a rest at y 500 the node goes
// to 440, then 540, then 500, stretched and squashed on the way.
Action CPDropDownPopLayer::entrance(Node& node) const {
    const auto swing = [rest = restingPlace(node)](float offset, float stretch) {
        return act::together(act::moveTo(kSeconds / 3, rest + Vec2(0, offset)), act::scaleTo(kSeconds / 3, 1, stretch));
    };
    node.setScaleY(0.8f);
    return act::sequence(act::eased(ease::in(1.5f), swing(-60, 1.1f)), swing(40, 0.9f),
                         act::eased(ease::out(1.5f), swing(0, 1)));
}

Action CPDropDownPopLayer::departure(Node& node) const {
    // Ends at the height that poseHidden uses, so a later show drops from the same place.
    return act::eased(ease::inOut(1.8f), act::moveTo(kSeconds, {node.position().x, contentSize().height}));
}

Action CPPopUpPopLayer::entrance(Node&) const {
    return act::eased(ease::bounceOut, act::scaleTo(0.5f, 1));
}

Action CPPopUpPopLayer::departure(Node&) const {
    // The shrinking takes 0.36 seconds and the fade 0.04, together the 0.4 of the mask's fade.
    return act::sequence(act::eased(ease::inOut(1.5f), act::scaleTo(0.9f * kSeconds, 0)),
                         act::fadeOut(0.1f * kSeconds));
}

Action CPFadePopLayer::entrance(Node&) const {
    return act::fadeIn(0.25f);
}

Action CPFadePopLayer::departure(Node&) const {
    return act::fadeOut(kSeconds);
}

}  // namespace PictorDraw

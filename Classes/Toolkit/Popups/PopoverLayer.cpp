/*
 * Puts each popover on one shared overlay layer, starts its content and fades the mask in. Closing
 * runs the other way: the content hides first and reports through its callback, then the mask
 * fades out, and only after that does the manager take the popover off.
 */
#include "Toolkit/Popups/PopoverLayer.h"

#include "Engine/Engine.h"
#include "Toolkit/Transitions/NotificationScene.h"

using namespace engine;

namespace kb {
namespace {

constexpr int kMaskOpacity = 120;
constexpr float kMaskSeconds = 0.2f;

Ref<Panel> makeMask(Size size) {
    const auto mask = Panel::create(size);
    mask->setTouchEnabled(true);
    mask->setBackgroundColor(kBlack);
    mask->setOpacity(0);
    return mask;
}

}  // namespace

Ref<PopoverLayer> PopoverLayer::createWithContentNode(const Ref<PopoverContentNode>& content) {
    const auto popover = make<PopoverLayer>();
    return popover->initWithContentNode(content) ? popover : nullptr;
}

bool PopoverLayer::initWithContentNode(const Ref<PopoverContentNode>& content) {
    if (!content || !init()) return false;
    mask_ = addChild(makeMask(contentSize()), 0, kMaskTag);
    setContentNode(content);
    return true;
}

// The content must not be null here; initWithContentNode checks that before it calls.
void PopoverLayer::setContentNode(const Ref<PopoverContentNode>& content) {
    if (content_) content_->removeFromParent();
    content_ = addChild(content, 1);
    content->setPosition(contentSize().center());
    // The popover holds the content as a child, so a strong reference back would keep both alive
    // for good. The weak one also covers a content that outlives its popover.
    content->setHidingFinishedCallback([popover = WeakRef(this)] {
        if (popover) popover->dismiss();
    });
}

void PopoverLayer::show() {
    // Comes first, so that the popover is already on the overlay when the content starts to show.
    KBPopoverManager::getInstance()->addPopoverLayer(this);
    content_->show();
    mask_->stopAllActions();
    mask_->setOpacity(0);
    mask_->run(act::fadeTo(kMaskSeconds, kMaskOpacity));
}

void PopoverLayer::dismiss() {
    mask_->stopAllActions();
    // The removal is the last step of the fade, so the popover stays on the overlay for 0.2
    // seconds after its content has hidden.
    mask_->run(act::sequence(act::fadeOut(kMaskSeconds),
                             act::call([this] { KBPopoverManager::getInstance()->removePopoverLayer(this); })));
}

PopoverLayer* showPopover(const Ref<PopoverContentNode>& content) {
    const Ref<PopoverLayer> popover = PopoverLayer::createWithContentNode(content);
    if (popover) popover->show();
    // The overlay keeps the popover alive once the local reference ends, so the pointer is good
    // until the popover is removed.
    return popover;
}

}  // namespace kb

void KBPopoverManager::addPopoverLayer(kb::PopoverLayer* popover) {
    // A popover that is already there keeps its place and is not brought to the top.
    if (popover->parent() != layer()) layer()->addChild(popover, 0);
}

void KBPopoverManager::removePopoverLayer(kb::PopoverLayer* popover) {
    if (popover->parent() == layer()) popover->removeFromParent();
}

// The overlay owns the layer. When it has let the layer go, the weak reference is empty and the
// next call sets up a new one.
Node* KBPopoverManager::layer() {
    if (!layer_) {
        const Ref<Node> layer = Layer::create();
        NotificationScene::getInstance()->setNode(layer);
        layer_ = layer;
    }
    return layer_.get();
}

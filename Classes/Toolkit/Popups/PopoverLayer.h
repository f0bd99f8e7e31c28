// The game's modal dialogs: a content node in the middle of the screen, over a mask that takes every other touch.
// They lie on the overlay, so they stay through a change of scene.
#pragma once

#include <functional>

#include "Engine/Scene/Layer.h"
#include "Toolkit/Base/Singleton.h"

namespace kb {

class PopoverContentNode : public engine::Node {
public:
    virtual void show() = 0;
    /// Must end by calling `finishHiding`, once the node has left the screen.
    virtual void hide() = 0;

    std::function<void()> getHidingFinishedCallback() const { return hidingFinished_; }
    void setHidingFinishedCallback(std::function<void()> callback) { hidingFinished_ = std::move(callback); }

protected:
    void finishHiding() {
        if (hidingFinished_) hidingFinished_();
    }

private:
    std::function<void()> hidingFinished_;
};

/// Holds one content, and removes itself when that has hidden.
class PopoverLayer : public engine::Layer {
public:
    enum class PopoverLayerStatus { Hidden, Shown };

    static constexpr int kMaskTag = -65535;

    /// Null for a null content.
    static engine::Ref<PopoverLayer> createWithContentNode(const engine::Ref<PopoverContentNode>& content);
    bool initWithContentNode(const engine::Ref<PopoverContentNode>& content);

    PopoverContentNode* getContentNode() const { return content_; }
    /// Replaces the content.
    void setContentNode(const engine::Ref<PopoverContentNode>& content);

    void show();
    void close() { content_->hide(); }

    /// Kept for the caller; the layer itself neither reads nor changes it.
    PopoverLayerStatus getPopoverLayerStatus() const { return status_; }
    void setPopoverLayerStatus(PopoverLayerStatus status) { status_ = status; }

private:
    void dismiss();

    PopoverContentNode* content_ = nullptr;
    Node* mask_ = nullptr;
    PopoverLayerStatus status_ = PopoverLayerStatus::Hidden;
};

/// Wraps the content in a popover and shows that. Null for a null content.
PopoverLayer* showPopover(const engine::Ref<PopoverContentNode>& content);

}  // namespace kb

/// Keeps the open popovers on one layer of the overlay, the latest on top.
class KBPopoverManager : public kb::Singleton<KBPopoverManager> {
public:
    void addPopoverLayer(kb::PopoverLayer* popover);
    void removePopoverLayer(kb::PopoverLayer* popover);

private:
    engine::Node* layer();

    engine::WeakRef<engine::Node> layer_;
};

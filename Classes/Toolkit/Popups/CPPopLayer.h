// Modal pop-ups inside a scene: a dimming mask and one sub node, which enters and leaves in one of three ways.
// A pop layer takes every touch inside its bounds, also while it cannot be seen, so hide it with `remove`.
#pragma once

#include <functional>

#include "Engine/Graphics/ColorLayer.h"

namespace PictorDraw {

class CPPopLayer : public engine::Layer {
public:
    using HideCallback = std::function<void(CPPopLayer*)>;

    ~CPPopLayer() override;
    bool initWithWidthAndHeight(float width, float height);

    /// Replaces the dialog, and puts it where it waits to be shown.
    void setSubNode(const engine::Ref<Node>& node);
    Node* getSubNode() const { return subNode_.get(); }
    engine::ColorLayer* getMaskLayer() const { return mask_; }

    /// While set, the mask refuses to animate.
    bool getBAnimating() const { return animating_; }
    void setBAnimating(bool animating) { animating_ = animating; }

    /// The first is called when a hide starts, the second when an animated one has ended. Either may be empty.
    void setWillHideTarget(HideCallback willHide, HideCallback didHide);

    void show(bool animated);
    void hide(bool animated, bool remove);
    void hiddenAnimationDone() { removeFromParent(); }

protected:
    template <class T>
    static engine::Ref<T> createOfSize(float width, float height) {
        const auto layer = engine::make<T>();
        return layer->initWithWidthAndHeight(width, height) ? layer : nullptr;
    }

private:
    virtual void poseHidden(Node& node) const = 0;
    virtual void poseShown(Node& node) const = 0;
    virtual engine::Action entrance(Node& node) const = 0;
    virtual engine::Action departure(Node& node) const = 0;

    bool onTouchBegan(const engine::Touch& touch) override { return containsWorldPoint(touch.location); }
    void fadeMask(int opacity, bool animated);
    void animate(const engine::Action& action);

    engine::WeakRef<Node> subNode_;
    engine::ColorLayer* mask_ = nullptr;
    HideCallback willHide_;
    HideCallback didHide_;
    bool animating_ = false;
};

/// Drops from the top edge with a bounce, and slides back up.
class CPDropDownPopLayer : public CPPopLayer {
public:
    static engine::Ref<CPDropDownPopLayer> create(float width, float height) {
        return createOfSize<CPDropDownPopLayer>(width, height);
    }

private:
    void poseHidden(Node& node) const override { node.setPositionY(contentSize().height); }
    void poseShown(Node& node) const override { node.setPosition(restingPlace(node)); }
    engine::Action entrance(Node& node) const override;
    engine::Action departure(Node& node) const override;
    engine::Vec2 restingPlace(const Node& node) const;
};

/// Grows from nothing with a bounce, and shrinks again.
class CPPopUpPopLayer : public CPPopLayer {
public:
    static engine::Ref<CPPopUpPopLayer> create(float width, float height) {
        return createOfSize<CPPopUpPopLayer>(width, height);
    }

private:
    void poseHidden(Node& node) const override { node.setScale(0); }
    void poseShown(Node& node) const override { node.setScale(1); }
    engine::Action entrance(Node& node) const override;
    engine::Action departure(Node& node) const override;
};

/// Fades in and out.
class CPFadePopLayer : public CPPopLayer {
public:
    static engine::Ref<CPFadePopLayer> create(float width, float height) {
        return createOfSize<CPFadePopLayer>(width, height);
    }

private:
    void poseHidden(Node& node) const override { node.setOpacity(0); }
    void poseShown(Node& node) const override { node.setOpacity(255); }
    engine::Action entrance(Node& node) const override;
    engine::Action departure(Node& node) const override;
};

}  // namespace PictorDraw

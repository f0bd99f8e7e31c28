// The coloring book's modal layer: it keeps the touches inside a frame from what lies below, and may leave on one.
#pragma once

#include "Engine/Engine.h"

class CRPopLayer : public engine::ColorLayer {
public:
    /// The pictures of a plain page; each may be empty.
    struct Pictures {
        std::string background, titleBar, back, backPressed, close, closePressed, icon;
    };

    CRPopLayer();
    /// Dresses the layer as a page with a title bar. With a scene, the background goes there and fills the window.
    void dress(const Pictures& pictures, Node* scene = nullptr);

    // A frame's origin is its top left corner.
    void setTouchFrame(const engine::Rect& frame) { touchFrame_ = frame; }
    void setUnTouchFrame(const engine::Rect& frame) { unTouchFrame_ = frame; }
    /// Whether a touch that the layer takes removes it. On at first.
    void setIsSelfDismiss(bool dismisses) { selfDismiss_ = dismisses; }
    /// A sprite that leaves together with the layer.
    void setBackgroundSprite(engine::Sprite* sprite) { backgroundSprite_ = sprite; }
    void setOnEnterSelector(std::function<void()> callback) { onEnter_ = std::move(callback); }
    void setOnExitSelector(std::function<void()> callback) { onExit_ = std::move(callback); }

    void closeView();
    void goBackCallBack() { closeView(); }

private:
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void addTitleBar(const Pictures& pictures);

    engine::Rect touchFrame_;
    engine::Rect unTouchFrame_;
    bool selfDismiss_ = true;
    engine::WeakRef<engine::Sprite> backgroundSprite_;
    std::function<void()> onEnter_;
    std::function<void()> onExit_;
};

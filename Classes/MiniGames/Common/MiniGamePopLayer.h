// The modal veil that overlays and pop-ups put their content on: black, clear at first, and it takes every touch.
#pragma once

#include "Engine/Engine.h"

class MiniGamePopLayerCloseDelegate {
public:
    virtual ~MiniGamePopLayerCloseDelegate() = default;
    virtual void closeView(engine::Node* sender) = 0;
};

namespace MINIGAMEUI {

class MiniGamePopLayer : public engine::ColorLayer, public MiniGamePopLayerCloseDelegate {
public:
    using Hook = std::function<void(engine::Node* layer)>;

    /// Any of the pictures may be left out.
    struct Dressing {
        std::string background;
        /// When set, the background goes into this scene, covering the window.
        engine::Scene* scene = nullptr;
        std::string titleBackground;
        std::string leftNormal, leftPressed;
        std::string rightNormal, rightPressed;
        std::string icon;
    };

    MiniGamePopLayer() { setTouchEnabled(true); }
    static engine::Ref<MiniGamePopLayer> create(const std::vector<engine::Ref<engine::Node>>& content = {});
    /// With a title strip whose buttons close the layer.
    static engine::Ref<MiniGamePopLayer> createDressed(const Dressing& dressing);
    /// Adds a veil that stays until it is removed, with the design area in its lower left corner.
    static MiniGamePopLayer* addTo(engine::Node* parent, int opacity = 0);

    /// Whether a touch removes the layer. On at first.
    bool getIsSelfDismiss() const { return selfDismiss_; }
    void setIsSelfDismiss(bool dismisses) { selfDismiss_ = dismisses; }
    bool wasTouched() const { return touched_; }
    void setOnEnterSelector(Hook hook) { onEnter_ = std::move(hook); }
    void setOnExitSelector(Hook hook) { onExit_ = std::move(hook); }

    /// A picture that goes when the layer goes, wherever it lies.
    engine::Sprite* getBackgroundSprite() const { return background_.get(); }
    void setBackgroundSprite(engine::Sprite* sprite) { background_ = sprite; }
    void setTitleBackground(const std::string& picture);
    /// Needs a title strip.
    void setIcon(const std::string& picture);

    void closeView(engine::Node*) override { removeFromParent(); }

protected:
    bool onTouchBegan(const engine::Touch&) override;
    void onEnter() override;
    void onExit() override;
    void onCleanUp() override;

private:
    void addBackground(const std::string& picture, engine::Scene* scene);
    void addCloseButton(const std::string& normal, const std::string& pressed, float side);

    engine::WeakRef<engine::Sprite> background_;
    engine::WeakRef<engine::Sprite> title_;
    bool selfDismiss_ = true;
    bool touched_ = false;
    Hook onEnter_;
    Hook onExit_;
};

}  // namespace MINIGAMEUI

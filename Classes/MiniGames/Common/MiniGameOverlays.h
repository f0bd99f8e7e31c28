// What covers a game before it starts and after it ends. Each `scene` gives a node for the game to add over itself;
// the delegate, which may be null, must live as long as that node.
#pragma once

#include "MiniGames/Common/MiniGamePopLayer.h"

class MiniGameCountDownFinishedDelegate {
public:
    virtual ~MiniGameCountDownFinishedDelegate() = default;
    virtual void goStart() = 0;
};

class MiniGameTapLayerFinishedDelegate {
public:
    virtual ~MiniGameTapLayerFinishedDelegate() = default;
    virtual void goStart() = 0;
};

class MiniGameGameOverDelegate {
public:
    virtual ~MiniGameGameOverDelegate() = default;
    virtual void ToResult() = 0;
};

/// A modal layer that reports to a delegate and removes itself.
template <class Overlay, class Delegate>
class MiniGameOverlay : public engine::Layer {
public:
    static engine::Ref<engine::Scene> scene(Delegate* delegate) {
        const engine::Ref<Overlay> overlay = engine::build<Overlay>();
        overlay->delegate_ = delegate;
        return engine::Scene::createWith(overlay);
    }
    void close() { removeFromParent(); }

protected:
    MINIGAMEUI::MiniGamePopLayer* veil_ = MINIGAMEUI::MiniGamePopLayer::addTo(this);
    Delegate* delegate_ = nullptr;
};

/// Three, two, one, go: a second each.
class MiniGameCountDownLayer : public MiniGameOverlay<MiniGameCountDownLayer, MiniGameCountDownFinishedDelegate> {
public:
    bool init() override;

private:
    void finish();
};

/// A tapping finger, until the first touch.
class MiniGameTapLayer : public MiniGameOverlay<MiniGameTapLayer, MiniGameTapLayerFinishedDelegate> {
public:
    bool init() override;
    void update(float) override;
};

/// The banner with the OK button; streamers fall first when the target was reached.
class MiniGameGameOver : public MiniGameOverlay<MiniGameGameOver, MiniGameGameOverDelegate> {
public:
    bool init() override;

private:
    void celebrate();
    void showBannerAfter(float delay);
    void loadADInterstitial();
    void confirm();

    std::vector<engine::Ref<engine::Texture>> resultPictures_;
};

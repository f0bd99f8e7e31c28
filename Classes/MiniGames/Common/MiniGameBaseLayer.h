// The layers under the arcade's pages and games.
#pragma once

#include "Engine/Engine.h"
#include "MiniGames/MiniGameBean.h"

class MiniGameCountDownFinishedDelegate;

/// A page or a game, which ends below the window's unsafe top.
class MiniGameBaseLayer : public engine::Layer {
public:
    bool init() override;

protected:
    /// Where the start overlay, the game-over banner and the result page lie in a game's scene: over the top bar.
    static constexpr int kOverlayZ = 10;

    /// Covers the game with the 3-2-1-GO count-down, which tells the delegate when it is over. The layer is in its
    /// scene already, and the game waits.
    void initCountDownLayer(MiniGameCountDownFinishedDelegate* delegate);

    /// Adds a layer of the design size that holds to the top of the window.
    engine::Layer* addTopLayer(int zOrder);

    MiniGameBean gameBean_;
};

/// A picture of the design size, scaled to cover the window.
class MiniGameBgLayer : public engine::Layer {
public:
    /// Null when the picture is missing.
    static engine::Ref<MiniGameBgLayer> layerWithFile(const std::string& file);
    static engine::Ref<MiniGameBgLayer> layerWithTexture(engine::Ref<engine::Texture> texture);

    void setBackground(const std::string& file) { sprite_->setTexture(file); }
    void setBackground(engine::Ref<engine::Texture> texture) { sprite_->setTexture(texture); }
    engine::Texture* getBackgroundTexture() const { return sprite_->texture(); }

private:
    static engine::Ref<MiniGameBgLayer> layerWithSprite(engine::Ref<engine::Sprite> sprite);

    engine::Sprite* sprite_ = nullptr;
};

namespace arcade {

/// A scene of a page in front of a background; null when the page is.
engine::Ref<engine::Scene> pageScene(const std::string& background, const engine::Ref<engine::Node>& page);

}  // namespace arcade

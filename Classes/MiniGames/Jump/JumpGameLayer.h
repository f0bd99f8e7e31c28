// The endless column of the jump game: the jumper, which the tilt steers, the sweets above it and the clouds behind.
#pragma once

#include "MiniGames/Jump/Jumper.h"

namespace jump {
struct Pattern;
}

/// A sweet to bounce off.
class GameElement : public engine::Sprite {};

class JumpGameLayer : public engine::Layer {
public:
    static engine::Ref<JumpGameLayer> createLevel();

    Jumper& jumper() const { return *jumper_; }
    void playFrame();

protected:
    void onTilt(const engine::Tilt& tilt) override { tilt_ = tilt; }

private:
    void loadLevel();
    void addClouds();
    bool needsPattern() const;
    void InitMatrix();
    void MatrixUpdate();
    void InitOneMatrix(const jump::Pattern& pattern);
    void addSweet(engine::Vec2 at);

    void didOperate();
    void propUpdate(GameElement& sweet);
    void cloudUpdate(engine::Sprite& cloud);

    Jumper* jumper_ = nullptr;
    std::vector<engine::Ref<GameElement>> sweets_;
    std::vector<engine::Sprite*> clouds_;
    engine::Tilt tilt_;
    /// The height at which the next pattern starts.
    float patternBase_ = 0;
};

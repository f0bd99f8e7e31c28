// A step of the stairs game: a wobbling cloud, and the treat or the bomb that lies on it.
#pragma once

#include "Engine/Engine.h"

class LadderProp : public engine::Sprite {
public:
    enum class Load { Nothing, Treat, Bomb };

    explicit LadderProp(Load load);

    bool isBomb() const { return load_ == Load::Bomb; }
    /// The runner has landed: the treat goes, and the cloud gives way a little.
    void propFadeOut();

private:
    void addItem(const std::string& file);

    Load load_;
    engine::Sprite* cloud_;
    engine::Sprite* item_ = nullptr;
};

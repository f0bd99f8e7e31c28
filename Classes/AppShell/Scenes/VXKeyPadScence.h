// A layer on which the back key asks whether to leave the game.
#pragma once

#include "Engine/Scene/Layer.h"

class VXKeyPadScence : public engine::Layer {
public:
    bool init() override;

protected:
    void onKeyReleased(engine::Key key) override;
};

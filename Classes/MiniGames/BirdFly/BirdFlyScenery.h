// The far clouds and hills of the flying game: two chains whose pieces go to the end again once they have passed.
#pragma once

#include "Engine/Engine.h"

class BirdFlyScenery : public engine::Layer {
public:
    BirdFlyScenery();
    void CloudAndGrassProcess();

private:
    struct Chain {
        bool isOnTheGround;
        /// Where its last piece is.
        float end = 0;
        std::vector<engine::Sprite*> pieces;
    };

    void LoadMiddleLayer(Chain& chain, const char* pictures, int firstNumber);
    static void append(Chain& chain, engine::Sprite& piece, float leastGap, float mostGap);

    Chain clouds_{.isOnTheGround = false};
    Chain ground_{.isOnTheGround = true};
};

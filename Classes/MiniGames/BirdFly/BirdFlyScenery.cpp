/*
 * Fills the background with two chains of pictures, one in the air and one on the ground. Each
 * chain remembers its end in the layer's coordinates, and a piece that has left the screen on the
 * left is placed beyond that end.
 */
#include "MiniGames/BirdFly/BirdFlyScenery.h"

#include "MiniGames/Common/GameParts.h"

using namespace engine;
using namespace arcade;

BirdFlyScenery::BirdFlyScenery() {
    LoadMiddleLayer(clouds_, "yun", 1);
    LoadMiddleLayer(ground_, "bj", 3);
}

void BirdFlyScenery::LoadMiddleLayer(Chain& chain, const char* pictures, int firstNumber) {
    // The first piece is 0.3 to 0.8 further on, so between 0.5 and 1 screen width.
    chain.end = 0.2f * kMiniGameSizeDevice.width;
    for (int count = createRandomInt(3, 5); count > 0; --count) {
        // Clouds use pictures 1 to 3, the ground 3 to 5.
        const std::string file = format("%s%d.png", pictures, firstNumber + createRandomInt(0, 2));
        Sprite* piece = addChild(picture(MiniGameUtil::getBirdFlyPath(file)));
        if (chain.isOnTheGround) piece->setAnchor({0.5f, 0});
        append(chain, *piece, 0.3f, 0.8f);
        chain.pieces.push_back(piece);
    }
}

/// The gaps are in screen widths.
void BirdFlyScenery::append(Chain& chain, Sprite& piece, float leastGap, float mostGap) {
    chain.end += drawBetween(leastGap, mostGap, kMiniGameSizeDevice.width);
    piece.setPosition(chain.end, chain.isOnTheGround ? 0 : drawBetween(0.4f, 0.6f, kMiniGameSizeDevice.height));
}

void BirdFlyScenery::CloudAndGrassProcess() {
    for (Chain* chain : {&clouds_, &ground_}) {
        for (Sprite* piece : chain->pieces) {
            if (piece->worldBoundingBox().maxX() < 0) append(*chain, *piece, 0.5f, 1);
        }
    }
}

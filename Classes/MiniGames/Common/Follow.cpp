/*
 * Moves a layer so that its hero stays at a chosen point of the window, stopping at the world's
 * edges.
 */
#include "MiniGames/Common/Follow.h"

using namespace engine;

namespace arcade {
namespace {

constexpr float kDistantSpeed = 0.25f;

float scrollWithin(float wanted, float world, float window) {
    // A world of 1000 in a window of 320 allows -680 to 0. The min keeps the lower bound from
    // rising above 0 in a smaller world.
    return std::clamp(wanted, std::min(window - world, 0.f), 0.f);
}

void scroll(Node& layer, const Follow& camera) {
    const Size window = windowSize();
    const Vec2 wanted = window.at(camera.focus) - camera.hero->position();
    layer.setPosition(scrollWithin(wanted.x, camera.world.width, window.width),
                      scrollWithin(wanted.y, camera.world.height, window.height));
    for (Node* far : camera.distance) far->setPosition(layer.position() * kDistantSpeed);
}

}  // namespace

void follow(Node* layer, const Follow& camera) {
    scroll(*layer, camera);
    layer->run(act::everyFrame([camera](Node& node) { scroll(node, camera); }));
}

}  // namespace arcade

// The camera of a scrolling game.
#pragma once

#include "Engine/Engine.h"

namespace arcade {

struct Follow {
    /// A child of the layer that scrolls.
    engine::Node* hero = nullptr;
    /// Where the hero is kept, in fractions of the window.
    engine::Vec2 focus;
    /// The view does not leave this area; in a direction in which it is no larger than the window, nothing scrolls.
    engine::Size world;
    /// Far things, which go by at a quarter of the speed. They must live as long as the layer.
    std::vector<engine::Node*> distance;
};

/// Scrolls the layer to its hero, at once and then on every frame.
void follow(engine::Node* layer, const Follow& camera);

}  // namespace arcade

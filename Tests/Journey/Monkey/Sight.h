// What there is to touch on a screen that one knows nothing about.
#pragma once

#include <string>
#include <vector>

#include "Engine/Base/Geometry.h"

namespace monkey {

struct Thing {
    std::string name;
    engine::Vec2 point;
};

struct Tool : Thing {
    /// Where the game wants it, as far as the tool knows.
    std::vector<engine::Vec2> goals;
};

/// The buttons, menu items, tools and other widgets that would take a touch, and lie under no other that does.
std::vector<Thing> controls();
/// Those of them that can be carried.
std::vector<Tool> tools();
/// The middle of every picture on the screen. Scenes that test touches themselves mostly test these.
std::vector<engine::Vec2> pictures();

}  // namespace monkey

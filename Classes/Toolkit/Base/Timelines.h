// Plays a layout file's named animation on a node. Each call makes a player of its own, so that animations run side by
// side and none loses its callback to another. The node keeps the player; null, and logged, when there is no such file.
#pragma once

#include <functional>
#include <string>

#include "Engine/Layout/Timeline.h"

namespace kb {

/// Plays it once, then calls back.
engine::Timeline* playTimeline(engine::Node* node, const std::string& file, const std::string& animation,
                               std::function<void()> then = {});

engine::Timeline* loopTimeline(engine::Node* node, const std::string& file, const std::string& animation);

/// A player that runs on the node and plays nothing yet. Use one for animations that must replace each other.
engine::Ref<engine::Timeline> attachTimeline(engine::Node* node, const std::string& file);

}  // namespace kb

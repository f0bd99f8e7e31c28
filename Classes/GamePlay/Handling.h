// What the mini-scenes do with the things that a finger moves, where no drag tool does it for them.
#pragma once

#include "Engine/Scene/Node.h"

namespace handling {

using TouchStep = std::function<void(const engine::Touch&)>;

/// Has the node swallow the touches that begin on its own rectangle.
void listenOn(engine::Node* node, std::function<void()> picked, TouchStep moved = {},
              std::function<void()> released = {});

/// Moves the node as far as the finger has just moved.
void follow(engine::Node* node, const engine::Touch& touch);
/// Glides the node to a place in its parent, instead of any earlier glide.
void glide(engine::Node* node, engine::Vec2 place, std::function<void()> then = {});
void stopGliding(engine::Node* node);

/// Where the target is, in the space of the node's parent.
engine::Vec2 placeOf(const engine::Node* target, const engine::Node* node);
/// Gives the node another parent without moving it on the screen.
void handOver(engine::Node* node, engine::Node* parent, int zOrder = 0);

/// An action that plays the effect once.
engine::Action sound(std::string file);

}  // namespace handling

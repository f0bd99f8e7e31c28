// What the engine draws, as the driver sees it, and no one else: how much each node's own drawing lets through at a
// point.
#pragma once

#include <span>
#include <vector>

#include "Engine/Scene/Node.h"

namespace engine {

class DrawWitness {
public:
    /// For each node, how much of what lies under it its own drawing (without its children) lets through at that
    /// point of the window, from 0 for nothing to 1 for all: its picture, text, fill or mesh, with its opacity as
    /// handed down and its blending, as the renderer draws it there.
    static std::vector<float> lightThrough(std::span<Node* const> nodes, Vec2 point);

private:
    /// Draws the node alone into its two cells, placed so that the point falls on their centres.
    static void drawInto(Renderer& renderer, Node& node, int index, Vec2 point);
};

}  // namespace engine

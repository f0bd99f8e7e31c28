// What the engine draws, as the driver sees it, and no one else: how much each node's own drawing lets through at a
// point.
#pragma once

#include <span>
#include <vector>

#include "Engine/Scene/Node.h"

namespace engine {

class DrawWitness {
public:
    /// The nodes to read at one point of the window.
    struct Look {
        Vec2 point;
        std::vector<Node*> nodes;
    };

    /// For each look, and each of its nodes, how much of what lies under it its own drawing (without its children)
    /// lets through at that point, from 0 for nothing to 1 for all: its picture, text, fill or mesh, with its opacity
    /// as handed down and its blending, as the renderer draws it there. Several looks are read in one pass.
    static std::vector<std::vector<float>> lightThrough(std::span<const Look> looks);

private:
    /// Whether any of the nodes draws anything, wherever that is.
    static bool drawsAnything(std::span<const Look> looks);
    /// Draws the node alone into its two cells of the row, placed so that the point falls on their centres.
    static void drawInto(Renderer& renderer, Node& node, int index, int row, Vec2 point);
};

}  // namespace engine

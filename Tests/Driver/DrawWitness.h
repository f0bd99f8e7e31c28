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
        /// For each node, where in the flat world it must be drawn to show at the point, as a node under a tilt is;
        /// empty where every node shows where it lies.
        std::vector<Vec2> flatPoints = {};
    };

    /// For each look, and each of its nodes, how much of what lies under it its own drawing (without its children)
    /// lets through at that point, from 0 for nothing to 1 for all: its picture, text, fill or mesh, with its opacity
    /// as handed down and its blending, as the renderer draws it there, over a spot of a few pixels about the point.
    /// Several looks are read in one pass.
    static std::vector<std::vector<float>> lightThrough(std::span<const Look> looks);

private:
    /// Whether any of the nodes draws anything, wherever that is.
    static bool drawsAnything(std::span<const Look> looks);
    /// Draws the node alone into its two spots of the row, one in each half of the target, placed so that the point
    /// falls on their centres.
    static void drawInto(Renderer& renderer, Node& node, int half, int index, int row, Vec2 point);
};

}  // namespace engine

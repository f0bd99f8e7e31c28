// A grid of tiles from one picture, drawn in one batch. It needs nothing of its map, so it may be taken out and kept.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// A picture cut into equal tiles, which are numbered row by row from its top left. Lengths are in pixels.
struct Tileset {
    Ref<Texture> texture;
    std::uint32_t firstId = 1;
    int tileWidth = 1;
    int tileHeight = 1;
    int margin = 0;
    int spacing = 0;

    int columns() const;
    int rows() const;
    bool holds(std::uint32_t id) const;
};

class TileLayer : public Node {
public:
    /// The ids run row by row from the top left; 0 is an empty cell, and the tileset holds every other.
    TileLayer(const Tileset& tileset, Size tileSize, int columns, std::span<const std::uint32_t> ids);

    /// The size of a cell, in units.
    Size tileSize() const { return tileSize_; }

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    void addTile(const Tileset& tileset, int index, Vec2 corner);

    Ref<Texture> texture_;
    Size tileSize_;
    std::vector<Vertex> vertices_;
};

}  // namespace engine

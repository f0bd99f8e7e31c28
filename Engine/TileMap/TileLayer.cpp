/*
 * Builds the quads of a tile grid once, in the constructor, and then draws them with one call. The
 * tileset's column count turns an id into a place in the picture, and each cell that is not empty
 * adds four vertices.
 */
#include "Engine/TileMap/TileLayer.h"

#include <algorithm>

namespace engine {

int Tileset::columns() const {
    // The last tile has no spacing after it, so one is added before dividing: 68 pixels with
    // margin 1, spacing 2 and tiles of 32 give (68 - 2 + 2) / 34 = 2.
    return std::max(0, (texture->pixelWidth() - 2 * margin + spacing) / (tileWidth + spacing));
}

int Tileset::rows() const {
    return std::max(0, (texture->pixelHeight() - 2 * margin + spacing) / (tileHeight + spacing));
}

bool Tileset::holds(std::uint32_t id) const {
    // Testing firstId first keeps the unsigned subtraction from wrapping.
    return id >= firstId && id - firstId < static_cast<std::uint32_t>(columns() * rows());
}

TileLayer::TileLayer(const Tileset& tileset, Size tileSize, int columns, std::span<const std::uint32_t> ids)
    : texture_(tileset.texture), tileSize_(tileSize) {
    const int rows = static_cast<int>(ids.size()) / columns;
    setContentSize({columns * tileSize.width, rows * tileSize.height});
    for (int cell = 0; cell < columns * rows; ++cell) {
        // Ids start at the top but positions at the bottom: with 3 columns and 2 rows, cell 4
        // lands in column 1, row 0.
        const Vec2 corner = tileSize.at({cell % columns, rows - 1 - cell / columns});
        if (ids[cell] != 0) addTile(tileset, static_cast<int>(ids[cell] - tileset.firstId), corner);
    }
}

void TileLayer::addTile(const Tileset& tileset, int index, Vec2 corner) {
    const Size pixels(tileset.tileWidth, tileset.tileHeight);
    const Vec2 topLeft(tileset.margin + index % tileset.columns() * (tileset.tileWidth + tileset.spacing),
                       tileset.margin + index / tileset.columns() * (tileset.tileHeight + tileset.spacing));
    // Half a pixel in from every edge, so that a scaled or tilted layer shows no seams.
    const Rect inset(topLeft + Vec2(0.5f, 0.5f), {pixels.width - 1, pixels.height - 1});
    for (Vec2 fraction : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 pixel = inset.origin + inset.size.at({fraction.x, 1 - fraction.y});
        // The quad has the tile's size, not the cell's, so a larger tile reaches over the cells to
        // its right and above.
        vertices_.push_back({.position = corner + pixels.at(fraction) / kContentScale,
                             .uv = {pixel.x / texture_->pixelWidth(), pixel.y / texture_->pixelHeight()}});
    }
}

void TileLayer::draw(Renderer& renderer, const Affine& transform) {
    if (vertices_.empty()) return;
    // All vertices share one color, so the first speaks for the rest.
    if (const Color color = displayedColor(); vertices_.front().color != color) {
        for (Vertex& vertex : vertices_) vertex.color = color;
    }
    renderer.drawQuads({.texture = texture_}, transform, vertices_);
}

}  // namespace engine

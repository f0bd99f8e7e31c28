// The few things that the renderer asks of OpenGL ES. All colours here are premultiplied.
// Without a context nothing is drawn, and textures are 0.
#pragma once

#include <optional>
#include <span>

#include "Engine/Base/Geometry.h"
#include "Engine/Graphics/Blend.h"
#include "Engine/Graphics/Image.h"

namespace engine::gpu {

/// Shows at (x / w, y / w), in the target's units.
struct Vertex {
    float x, y, w;
    float u, v;
    Color color;
};

/// Pixels, from the lower left.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Box&) const = default;
};

struct DrawState {
    unsigned texture = 0;  ///< 0 for plain colour.
    Blend blend;
    bool gray = false;
    bool smooth = true;
    bool repeatX = false;
    bool repeatY = false;
    std::optional<Box> clip;

    bool operator==(const DrawState&) const = default;
};

/// Null pixels make a transparent texture.
unsigned createTexture(int width, int height, const Color* pixels);
/// Overwrites the pixels from that column and row on with those of a picture of that width and height, row for row.
void updateTexture(unsigned texture, int column, int row, int width, int height, const Color* pixels);
/// Safe while the process ends: the driver only hears of it when it is next used.
void deleteTexture(unsigned texture);
/// The texture's rows in their own order.
Image readTexture(unsigned texture, int width, int height);

/// Directs drawing to a texture, or with 0 to the window. Clearing covers all of it, not only the viewport.
bool setTarget(unsigned texture, const Box& viewport, Size size, std::optional<Color> clear);
/// The vertices must last until the last `drawTriangles` that uses them.
void setVertices(std::span<const Vertex> vertices);
void drawTriangles(const DrawState& state, std::span<const uint32_t> indices);
/// Waits until the driver has done all that it was handed.
void finish();

}  // namespace engine::gpu

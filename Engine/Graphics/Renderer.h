// Collects what nodes draw during a pass, and hands it to the driver in as few calls as the order allows.
// Geometry is copied at once, so a node may change or die as soon as it has drawn.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Graphics/Blend.h"
#include "Engine/Graphics/Texture.h"

namespace engine {

/// A corner of a mesh. Texture coordinates run from 0 to 1, v from the picture's top. The colour is not premultiplied.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// The texture coordinates that show a picture whole and upright.
inline constexpr Rect kWholePicture(0, 1, 1, -1);

/// How far the eye is from a tilted picture, in target heights: a field of view of 60 degrees.
inline constexpr float kTiltEyeDistance = 0.866f;

/// Neighbouring draws with equal materials share one draw call.
struct Material {
    Texture* texture = nullptr;  ///< Null for plain colour.
    Blend blend;
    bool gray = false;
    bool repeatX = false;
    bool repeatY = false;

    bool operator==(const Material&) const = default;
};

/// Where a pass draws.
struct RenderTarget {
    Texture* texture = nullptr;  ///< Null for the window.
    Rect viewport;               ///< In pixels from the lower left.
    Size size;                   ///< The units that the viewport shows.
    std::optional<Color> clear;

    /// All of a texture.
    static RenderTarget of(Texture* texture, Size size, std::optional<Color> clear) {
        return {texture, Rect(0, 0, texture->pixelWidth(), texture->pixelHeight()), size, clear};
    }
};

class Renderer {
public:
    static Renderer& instance();

    /// Passes nest: a render texture can be drawn into while a frame is being collected.
    void beginPass(const RenderTarget& target);
    void endPass();
    /// The size, in units, of what is being drawn into.
    Size targetSize() const;

    /// Draws `area` of a node's space. The origin of `uv` belongs to the area's lower left corner.
    void drawQuad(const Material& material, const Affine& transform, const Rect& area, const Rect& uv, Color color);
    /// Four vertices to a quad, in order around it.
    void drawQuads(const Material& material, const Affine& transform, std::span<const Vertex> vertices);
    /// Three indices to a triangle.
    void drawTriangles(const Material& material, const Affine& transform, std::span<const Vertex> vertices,
                       std::span<const uint16_t> indices);
    void fillRect(const Affine& transform, const Rect& area, Color color, Blend blend = {});

    /// What is drawn from now on lies over everything of a lower global z-order in this pass.
    void setGlobalZ(float z);
    /// Until the matching pop, only draws inside the upright box around `area`, and inside the clips before it.
    void pushClip(const Affine& transform, const Rect& area);
    void popClip();
    /// Until `clearTilt`, turns what is drawn about the level line at `pivotY` of the target and shows it in
    /// perspective, the eye `kTiltEyeDistance` away from the target's middle. A negative angle leans the top away.
    void setTilt(float degrees, float pivotY);
    void clearTilt();

    /// Copies a small, decoded picture to the shared page ahead of its first draw, if the page has room for it without
    /// starting anew, so that the frame that first draws it copies nothing. Whether it is on the page.
    bool placeAhead(const Texture& texture);
    bool isOnSharedPage(const Texture& texture) const;

    /// The draw calls of the pass that ended last.
    int drawCalls() const { return drawCalls_; }
    /// Those of all passes so far.
    long totalDrawCalls() const { return totalDrawCalls_; }
    /// The passes ended so far.
    long totalPasses() const { return totalPasses_; }

private:
    class Pass;

    Renderer();
    ~Renderer();
    Pass* pass() const { return depth_ > 0 ? passes_[depth_ - 1].get() : nullptr; }

    std::vector<std::unique_ptr<Pass>> passes_;  // Kept between frames, for their buffers.
    size_t depth_ = 0;
    int drawCalls_ = 0;
    long totalDrawCalls_ = 0;
    long totalPasses_ = 0;
};

}  // namespace engine

// The draw calls of a pass. Triangles join an earlier call of the same state when they touch nothing that was drawn
// in between, so that a grid of buttons made of two textures takes a few calls and not two for each button.
#pragma once

#include <span>
#include <vector>

#include "Engine/Backend/Gpu.h"

namespace engine {

class CallList {
public:
    /// `vertices` are those that the indices use.
    void add(const gpu::DrawState& state, std::span<const gpu::Vertex> vertices, std::span<const uint32_t> indices);
    /// Makes the calls, and gives their number.
    int draw() const;
    void clear() { count_ = 0; }

private:
    struct Bounds {
        Vec2 low{INFINITY, INFINITY};
        Vec2 high{-INFINITY, -INFINITY};

        void include(const Bounds& other);
        bool overlaps(const Bounds& other) const;
    };

    struct Call {
        gpu::DrawState state;
        Bounds bounds;
        std::vector<uint32_t> indices;
    };

    Call& callFor(const gpu::DrawState& state, const Bounds& bounds);

    std::vector<Call> calls_;  // Those from `count_` on are kept for their buffers.
    size_t count_ = 0;
};

}  // namespace engine

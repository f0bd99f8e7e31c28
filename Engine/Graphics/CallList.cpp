/*
 * Gathers triangles into draw calls, merging equal states where the painting order allows it.
 * `add` measures the new triangles and `callFor` finds or opens their call.
 */
#include "Engine/Graphics/CallList.h"

namespace engine {
namespace {

constexpr size_t kMostCallsPassed = 8;

}  // namespace

void CallList::Bounds::include(const Bounds& other) {
    low = {std::min(low.x, other.low.x), std::min(low.y, other.low.y)};
    high = {std::max(high.x, other.high.x), std::max(high.y, other.high.y)};
}

bool CallList::Bounds::overlaps(const Bounds& other) const {
    return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y;
}

void CallList::add(const gpu::DrawState& state, std::span<const gpu::Vertex> vertices,
                   std::span<const uint32_t> indices) {
    Bounds bounds;
    for (const gpu::Vertex& vertex : vertices) {
        // Dividing by w gives the projected position, so that overlap is judged after perspective.
        const Vec2 at(vertex.x / vertex.w, vertex.y / vertex.w);
        bounds.include({at, at});
    }
    Call& call = callFor(state, bounds);
    call.bounds.include(bounds);
    call.indices.insert(call.indices.end(), indices.begin(), indices.end());
}

CallList::Call& CallList::callFor(const gpu::DrawState& state, const Bounds& bounds) {
    // Searches backwards through at most eight calls. With calls A and B, new triangles of state A
    // join the first call only if their box misses B's; otherwise they would be painted under B.
    for (size_t back = 1; back <= std::min(count_, kMostCallsPassed); ++back) {
        Call& earlier = calls_[count_ - back];
        if (earlier.state == state) return earlier;
        if (earlier.bounds.overlaps(bounds)) break;
    }
    if (count_ == calls_.size()) calls_.emplace_back();
    Call& call = calls_[count_++];
    call.state = state;
    call.bounds = {};
    // Keeps the capacity of a reused call's buffer.
    call.indices.clear();
    return call;
}

int CallList::draw() const {
    for (const Call& call : std::span(calls_).first(count_)) gpu::drawTriangles(call.state, call.indices);
    return count_;
}

}  // namespace engine

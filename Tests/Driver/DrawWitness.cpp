#include "Tests/Driver/DrawWitness.h"

#include "Engine/Graphics/Renderer.h"

namespace engine {
namespace {

/// Nodes drawn in one pass: each into two pixels side by side, one clear and one over a faint backdrop.
constexpr int kNodesAPass = 512;
/// The backdrop's alpha: what a node leaves of it is what it lets through.
constexpr int kBackdrop = 64;

Texture& cells() {
    static const Ref<Texture> target = Texture::createTarget(2 * kNodesAPass, 1);
    return *target;
}

}  // namespace

void DrawWitness::drawInto(Renderer& renderer, Node& node, int index, Vec2 point) {
    for (int backdrop = 0; backdrop < 2; ++backdrop) {
        const Rect cell(2 * index + backdrop, 0, 1, 1);
        renderer.pushClip({}, cell);
        if (backdrop) renderer.fillRect({}, cell, kBlack.withAlpha(kBackdrop));
        node.draw(renderer, Affine::translation(cell.center() - point) * node.worldTransform());
        renderer.popClip();
    }
}

std::vector<float> DrawWitness::lightThrough(std::span<Node* const> nodes, Vec2 point) {
    std::vector<float> through;
    Renderer& renderer = Renderer::instance();
    for (size_t first = 0; first < nodes.size(); first += kNodesAPass) {
        const auto batch = nodes.subspan(first, std::min<size_t>(kNodesAPass, nodes.size() - first));
        renderer.beginPass({&cells(), Rect(0, 0, 2 * kNodesAPass, 1), Size(2 * kNodesAPass, 1), kTransparent});
        for (size_t index = 0; index < batch.size(); ++index) drawInto(renderer, *batch[index], index, point);
        renderer.endPass();
        const Image pixels = cells().readPixels();
        for (size_t index = 0; index < batch.size(); ++index) {
            const int clear = pixels.at(2 * index, 0).a;
            const int overBackdrop = pixels.at(2 * index + 1, 0).a;
            through.push_back(std::clamp((overBackdrop - clear) / static_cast<float>(kBackdrop), 0.0f, 1.0f));
        }
    }
    return through;
}

}  // namespace engine

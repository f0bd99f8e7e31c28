#include "Tests/Driver/DrawWitness.h"

#include <bit>
#include <map>

#include "Engine/Graphics/Renderer.h"

namespace engine {
namespace {

/// Nodes drawn in one row: each into two pixels side by side, one clear and one over a faint backdrop.
constexpr int kNodesARow = 512;
/// Rows drawn in one pass, each for one look or a part of it.
constexpr int kRowsAPass = 32;
/// The backdrop's alpha: what a node leaves of it is what it lets through.
constexpr int kBackdrop = 64;

/// A target of at least that many cells and rows, as reading back costs the more the more pixels there are: a power
/// of two of each, made once.
Texture& cells(size_t cellsARow, size_t rows) {
    static std::map<std::pair<int, int>, Ref<Texture>> targets;
    const int width = 2 * std::bit_ceil(cellsARow);
    const int height = std::bit_ceil(rows);
    Ref<Texture>& target = targets[{width, height}];
    if (!target) target = Texture::createTarget(width, height);
    return *target;
}

/// The nodes of one look that one row reads.
struct Row {
    size_t look;
    size_t first;
    size_t count;
};

std::vector<Row> rowsFor(std::span<const DrawWitness::Look> looks) {
    std::vector<Row> rows;
    for (size_t look = 0; look < looks.size(); ++look) {
        const size_t nodes = looks[look].nodes.size();
        for (size_t first = 0; first < nodes; first += kNodesARow) {
            rows.push_back({look, first, std::min<size_t>(kNodesARow, nodes - first)});
        }
    }
    return rows;
}

float throughOf(const Image& pixels, size_t index, int row) {
    const int clear = pixels.at(2 * index, row).a;
    const int overBackdrop = pixels.at(2 * index + 1, row).a;
    return std::clamp((overBackdrop - clear) / static_cast<float>(kBackdrop), 0.0f, 1.0f);
}

}  // namespace

void DrawWitness::drawInto(Renderer& renderer, Node& node, int index, int row, Vec2 point) {
    for (int backdrop = 0; backdrop < 2; ++backdrop) {
        const Rect cell(2 * index + backdrop, row, 1, 1);
        renderer.pushClip({}, cell);
        if (backdrop) renderer.fillRect({}, cell, kBlack.withAlpha(kBackdrop));
        node.draw(renderer, Affine::translation(cell.center() - point) * node.worldTransform());
        renderer.popClip();
    }
}

bool DrawWitness::drawsAnything(std::span<const Look> looks) {
    if (std::ranges::all_of(looks, [](const Look& look) { return look.nodes.empty(); })) return false;
    Renderer& renderer = Renderer::instance();
    Texture& target = cells(1, 1);
    renderer.beginPass({&target, Rect(0, 0, 1, 1), Size(1, 1), std::nullopt});
    for (const Look& look : looks) {
        for (Node* node : look.nodes) node->draw(renderer, node->worldTransform());
    }
    renderer.endPass();
    return renderer.drawCalls() > 0;
}

std::vector<std::vector<float>> DrawWitness::lightThrough(std::span<const Look> looks) {
    std::vector<std::vector<float>> through(looks.size());
    // Reading back waits for the driver, and mostly nothing at all is drawn over a point.
    if (!drawsAnything(looks)) {
        for (size_t look = 0; look < looks.size(); ++look) through[look].assign(looks[look].nodes.size(), 1);
        return through;
    }
    const std::vector<Row> rows = rowsFor(looks);
    Renderer& renderer = Renderer::instance();
    for (size_t first = 0; first < rows.size(); first += kRowsAPass) {
        const auto pass = std::span(rows).subspan(first, std::min<size_t>(kRowsAPass, rows.size() - first));
        Texture& target = cells(std::ranges::max(pass, {}, &Row::count).count, pass.size());
        const Size size(target.pixelWidth(), target.pixelHeight());
        renderer.beginPass({&target, Rect({}, size), size, kTransparent});
        for (size_t row = 0; row < pass.size(); ++row) {
            const Look& look = looks[pass[row].look];
            for (size_t index = 0; index < pass[row].count; ++index) {
                drawInto(renderer, *look.nodes[pass[row].first + index], index, row, look.point);
            }
        }
        renderer.endPass();
        const Image pixels = target.readPixels();
        for (size_t row = 0; row < pass.size(); ++row) {
            for (size_t index = 0; index < pass[row].count; ++index) {
                through[pass[row].look].push_back(throughOf(pixels, index, row));
            }
        }
    }
    return through;
}

}  // namespace engine

#include "Tests/Driver/DrawWitness.h"

#include <bit>
#include <map>

#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Director.h"
#include "Tests/Driver/Stopwatch.h"

namespace engine {
namespace {

/// Nodes drawn in one row: each into two spots, one in the left half of the target over an opaque black backdrop and
/// one in the right half over an opaque white one, as the screen is opaque under everything drawn on it.
constexpr int kNodesARow = 512;
/// Rows drawn in one pass, each for one look or a part of it.
constexpr int kRowsAPass = 32;
/// The pixels of the screen across a spot: a hole or a thread narrower than that lets through only its share.
constexpr int kSpot = 3;

/// A target of at least that many spots and rows, as reading back costs the more the more pixels there are: a power
/// of two of each, made once.
Texture& spots(size_t spotsARow, size_t rows) {
    static std::map<std::pair<int, int>, Ref<Texture>> targets;
    const int width = std::bit_ceil(2 * kSpot * spotsARow);
    const int height = std::bit_ceil(kSpot * rows);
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

/// What the node left of the white backdrop beyond what it left of the black one is what it let through: every blend
/// counts by what it leaves on the screen.
float throughOf(const Image& pixels, int half, size_t index, int row) {
    int light = 0;
    for (int y = row * kSpot; y < (row + 1) * kSpot; ++y) {
        for (int x = 0; x < kSpot; ++x) {
            const Color overBlack = pixels.at(kSpot * index + x, y);
            const Color overWhite = pixels.at(half + kSpot * index + x, y);
            light += overWhite.r - overBlack.r + overWhite.g - overBlack.g + overWhite.b - overBlack.b;
        }
    }
    return std::clamp(light / (3.0f * 255 * kSpot * kSpot), 0.0f, 1.0f);
}

float pixelsPerUnit() {
    return director().frameSize().width / windowSize().width;
}

}  // namespace

void DrawWitness::drawInto(Renderer& renderer, Node& node, int half, int index, int row, Vec2 point) {
    const float scale = pixelsPerUnit();
    for (const int left : {0, half}) {
        const Rect spot(left + index * kSpot, row * kSpot, kSpot, kSpot);
        renderer.pushClip({}, spot);
        const Affine toSpot = Affine::translation(spot.center()) * Affine{scale, 0, 0, scale, 0, 0} *
                              Affine::translation(-point) * node.worldTransform();
        node.draw(renderer, toSpot);
        renderer.popClip();
    }
}

bool DrawWitness::drawsAnything(std::span<const Look> looks) {
    if (std::ranges::all_of(looks, [](const Look& look) { return look.nodes.empty(); })) return false;
    Renderer& renderer = Renderer::instance();
    Texture& target = spots(1, 1);
    renderer.beginPass({&target, Rect(0, 0, 1, 1), Size(1, 1), std::nullopt});
    for (const Look& look : looks) {
        for (Node* node : look.nodes) node->draw(renderer, node->worldTransform());
    }
    renderer.endPass();
    return renderer.drawCalls() > 0;
}

std::vector<std::vector<float>> DrawWitness::lightThrough(std::span<const Look> looks) {
    const driver::SightScope scope;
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
        const size_t most = std::ranges::max(pass, {}, &Row::count).count;
        const int half = kSpot * most;
        const int height = kSpot * pass.size();
        Texture& target = spots(most, pass.size());
        const Size size(target.pixelWidth(), target.pixelHeight());
        // The backdrops fill every pixel that is read, so nothing needs clearing.
        renderer.beginPass({&target, Rect({}, size), size, std::nullopt});
        renderer.fillRect({}, Rect(0, 0, half, height), kBlack, kBlendReplace);
        renderer.fillRect({}, Rect(half, 0, half, height), kWhite, kBlendReplace);
        for (size_t row = 0; row < pass.size(); ++row) {
            const Look& look = looks[pass[row].look];
            for (size_t index = 0; index < pass[row].count; ++index) {
                const size_t node = pass[row].first + index;
                const Vec2 point = look.flatPoints.empty() ? look.point : look.flatPoints[node];
                drawInto(renderer, *look.nodes[node], half, index, row, point);
            }
        }
        renderer.endPass();
        const Image pixels = target.readPixels(2 * half, height);
        for (size_t row = 0; row < pass.size(); ++row) {
            for (size_t index = 0; index < pass[row].count; ++index) {
                through[pass[row].look].push_back(throughOf(pixels, half, index, row));
            }
        }
    }
    return through;
}

}  // namespace engine

/*
 * Draws the filled share of a sprite's picture as clipped triangles. Drawing first builds convex
 * outlines in shares of the full size, one rectangle for a bar or up to eight triangles for a
 * sector, then cuts each to the part that a trimmed frame really holds. The sprite lends its
 * frame, blend, gray state and colour anew at each draw, but its own transform plays no part.
 */
#include "Engine/Graphics/ProgressTimer.h"

#include "Engine/Graphics/Renderer.h"

namespace engine {
namespace {

constexpr Vec2 kMiddle(0.5f, 0.5f);

/// Where a ray from the middle of the unit square, at this share of a clockwise turn from the top, leaves it.
Vec2 edgePointAt(float turn) {
    const Vec2 direction(std::sin(2 * kPi * turn), std::cos(2 * kPi * turn));
    // Dividing by the larger component stretches the ray to the edge: at 0.125 of a turn both are
    // 0.707, which gives the corner (1, 1).
    return kMiddle + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

/// The part of a convex outline on the side of a line where `distance` is not negative.
std::vector<Vec2> cut(const std::vector<Vec2>& outline, const std::function<float(Vec2)>& distance) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const float a = distance(from), b = distance(to);
        if (a >= 0) kept.push_back(from);
        // The signs differ here, so the divisor is never 0. Distances of 3 and -1 put the crossing
        // at 0.75 of the way.
        if ((a < 0) != (b < 0)) kept.push_back(lerp(from, to, a / (a - b)));
    }
    return kept;
}

/// Draws what a convex outline, in shares of the frame's source size, holds of a frame that may be trimmed.
void drawPiece(Renderer& renderer, const Material& material, const Affine& transform, const SpriteFrame& frame,
               std::vector<Vec2> outline, Color color) {
    const Rect kept(frame.offset(), frame.rect().size), uv = frame.uv();
    for (Vec2& point : outline) point = frame.sourceSize().at(point);
    outline = cut(outline, [&](Vec2 point) { return point.x - kept.minX(); });
    outline = cut(outline, [&](Vec2 point) { return kept.maxX() - point.x; });
    outline = cut(outline, [&](Vec2 point) { return point.y - kept.minY(); });
    outline = cut(outline, [&](Vec2 point) { return kept.maxY() - point.y; });

    std::vector<Vertex> vertices;
    std::vector<uint16_t> fan;
    for (Vec2 point : outline) {
        const Vec2 share((point.x - kept.minX()) / kept.size.width, (point.y - kept.minY()) / kept.size.height);
        const uint16_t index = vertices.size();
        vertices.push_back({point, uv.origin + uv.size.at(share), color});
        // Five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4), which covers the outline because it
        // is convex. Fewer than three give no indices, and the renderer then draws nothing.
        if (index >= 2) fan.insert(fan.end(), {0, static_cast<uint16_t>(index - 1), index});
    }
    renderer.drawTriangles(material, transform, vertices, fan);
}

}  // namespace

ProgressTimer::ProgressTimer(Ref<Sprite> sprite, Type type) : sprite_(std::move(sprite)), type_(type) {
    setAnchor(kMiddle);
    setContentSize(sprite_->contentSize());
}

Ref<ProgressTimer> ProgressTimer::create(Ref<Sprite> sprite, Type type) {
    return sprite ? Ref<ProgressTimer>::adopt(new ProgressTimer(std::move(sprite), type)) : nullptr;
}

void ProgressTimer::setPercentage(float percentage) {
    // A value that is not a number fails the comparison and becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

std::vector<ProgressTimer::Outline> ProgressTimer::barPieces() const {
    const auto span = [this](float midpoint, float rate) {
        const float length = std::lerp(1.f, percentage_ / 100, std::clamp(rate, 0.f, 1.f));
        // Slides the span back inside the side: at 25 percent and a rate of 1, a midpoint of 0
        // gives 0 to 0.25 and one of 0.5 gives 0.375 to 0.625.
        const float start = std::clamp(midpoint - length / 2, 0.f, 1 - length);
        return std::pair(start, start + length);
    };
    const auto [left, right] = span(midpoint_.x, barChangeRate_.x);
    const auto [bottom, top] = span(midpoint_.y, barChangeRate_.y);
    return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
}

std::vector<ProgressTimer::Outline> ProgressTimer::sectorPieces() const {
    constexpr float kEighth = 0.125f;  // From the middle of an edge to a corner.
    const float turn = percentage_ / 100;
    std::vector<Outline> pieces;
    // Steps of an eighth let each corner fall between two pieces, since a straight side across a
    // corner would cut it off. At 30 percent the pieces end at 0.125, 0.25 and 0.3.
    for (float from = 0; from < turn; from += kEighth) {
        pieces.push_back({kMiddle, edgePointAt(from), edgePointAt(std::min(from + kEighth, turn))});
    }
    return pieces;
}

void ProgressTimer::draw(Renderer& renderer, const Affine& transform) {
    const SpriteFrame* frame = sprite_->frame();
    // An empty frame would make `drawPiece` divide by 0.
    if (!frame || percentage_ == 0 || frame->rect().size.width <= 0 || frame->rect().size.height <= 0) return;
    const Size size = contentSize(), source = frame->sourceSize();
    const Affine stretch{size.width / source.width, 0, 0, size.height / source.height, 0, 0};
    const Material material{frame->texture(), sprite_->blend(), sprite_->isGray()};
    for (const Outline& piece : type_ == Type::Bar ? barPieces() : sectorPieces()) {
        drawPiece(renderer, material, transform * stretch, *frame, piece, displayedColor() * sprite_->displayedColor());
    }
}

}  // namespace engine

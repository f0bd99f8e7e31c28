/*
 * Draws a picture as up to nine quads. Each axis is cut into three bands on its own, and each pair
 * of a row and a column makes one quad. Without a frame, with slicing off, or at the picture's own
 * size, the plain sprite's drawing takes over.
 */
#include "Engine/Graphics/NineSlice.h"

#include "Engine/Graphics/Renderer.h"

namespace engine {
namespace {

/// One of the three bands of an axis: where it is drawn, and its texture coordinates.
struct Band {
    float start, length;
    float uvStart, uvLength;
};

/// One axis of a picture, from its left or its bottom. The kept part is what trimming left on the texture.
struct Axis {
    float sourceLength;
    float centerStart, centerEnd;
    float keptStart, keptLength;
    float uvStart, uvLength;

    /// Caps that do not fit shrink together.
    std::vector<Band> bands(float length) const {
        const float first = std::clamp(centerStart, 0.f, sourceLength);
        // Keeping the end at or past `first` stops the two caps from overlapping.
        const float last = sourceLength - std::clamp(centerEnd, first, sourceLength);
        const float shrink = first + last > length ? std::max(length, 0.f) / (first + last) : 1;
        const float from[] = {0, first, sourceLength - last, sourceLength};
        // A source of 30 with its centre from 10 to 20, drawn 60 long, puts the cuts at 0, 10, 50
        // and 60. Drawn 10 long, the caps halve and the cuts are 0, 5, 5 and 10, so the middle
        // band vanishes.
        const float to[] = {0, first * shrink, length - last * shrink, length};
        std::vector<Band> result;
        for (int i = 0; i < 3; ++i) {
            const float low = std::max(from[i], keptStart), high = std::min(from[i + 1], keptStart + keptLength);
            // Skips bands that were trimmed away or have no room. It also guards the divisions
            // below: whatever passes has a source length and a kept length above 0.
            if (high <= low || to[i + 1] <= to[i]) continue;
            const float stretch = (to[i + 1] - to[i]) / (from[i + 1] - from[i]), uvPerUnit = uvLength / keptLength;
            // If the band from 10 to 20 is drawn from 10 to 50 but the kept part starts at 12, the
            // stretch is 4 and the quad starts at 18, 32 long.
            result.push_back({to[i] + (low - from[i]) * stretch, (high - low) * stretch,
                              uvStart + (low - keptStart) * uvPerUnit, (high - low) * uvPerUnit});
        }
        return result;
    }
};

}  // namespace

Ref<NineSlice> NineSlice::create() {
    return make<NineSlice>();
}

Ref<NineSlice> NineSlice::create(const std::string& file) {
    return create(SpriteFrame::load(file));
}

Ref<NineSlice> NineSlice::create(Ref<SpriteFrame> frame) {
    if (!frame) return nullptr;
    Ref<NineSlice> sprite = create();
    sprite->setFrame(std::move(frame));
    return sprite;
}

void NineSlice::draw(Renderer& renderer, const Affine& transform) {
    if (!frame() || !sliced_ || contentSize() == frame()->sourceSize()) return Sprite::draw(renderer, transform);
    const Size source = frame()->sourceSize(), kept = frame()->rect().size;
    const Vec2 offset = frame()->offset();
    const Rect uv = frame()->uv();
    const bool hasCenter = center_.size.width > 0 && center_.size.height > 0;
    const Rect center = hasCenter ? center_ : Rect::around(source.center(), source / 3);
    const Axis across{source.width, center.minX(), center.maxX(), offset.x, kept.width, uv.origin.x, uv.size.width};
    // `center_` counts from the top and `Axis` from the bottom, so the ends trade places: in a
    // height of 30, a centre from 5 to 15 becomes 15 to 25.
    const Axis up{
        source.height, source.height - center.maxY(), source.height - center.minY(), offset.y, kept.height, uv.origin.y,
        uv.size.height};

    const Affine placed = transform * flipTransform();
    const std::vector<Band> columns = across.bands(contentSize().width);
    for (const Band& row : up.bands(contentSize().height)) {
        for (const Band& column : columns) {
            renderer.drawQuad(material(), placed, {column.start, row.start, column.length, row.length},
                              {column.uvStart, row.uvStart, column.uvLength, row.uvLength}, displayedColor());
        }
    }
}

}  // namespace engine

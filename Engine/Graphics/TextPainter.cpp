/*
 * Paints a text layout into an image, with an outline and a shadow if asked for. Glyph shapes are
 * stamped on a page of coverage, which is thickened for the outline; that result is shifted and
 * blurred for the shadow. The layers are then painted from back to front. These pages share the
 * image's size, so paintOver can pair coverage and pixels by index. Colours stay premultiplied
 * until the last layer is on.
 */
#include "Engine/Graphics/TextPainter.h"

#include "Engine/Graphics/Premultiply.h"

namespace engine {
namespace {

// In pixels. It bounds the discs and the margin, whatever the paint asks for.
constexpr float kWidestEffect = 40;

bool contains(const Coverage& coverage, int column, int row) {
    return column >= 0 && row >= 0 && column < coverage.width && row < coverage.height;
}

// Clips the shape to the page: with left at -3, its first three columns are skipped. Where shapes
// overlap, the greater coverage wins, so nothing adds up past 255.
void stamp(const Coverage& shape, int left, int top, Coverage& page) {
    const int firstColumn = std::max(-left, 0), endColumn = std::min(shape.width, page.width - left);
    const int endRow = std::min(shape.height, page.height - top);
    for (int row = std::max(-top, 0); row < endRow && firstColumn < endColumn; ++row) {
        const uint8_t* from = &shape.values[row * shape.width + firstColumn];
        uint8_t* to = &page.at(left + firstColumn, top + row);
        for (int i = 0; i < endColumn - firstColumn; ++i) to[i] = std::max(to[i], from[i]);
    }
}

/// Whether a pixel and its four neighbours are all fully covered.
bool isDeepInside(const Coverage& coverage, int column, int row) {
    // Beyond the page nothing is full, so a covered pixel on its border counts as an edge.
    const auto full = [&](int x, int y) { return contains(coverage, x, y) && coverage.at(x, y) == 255; };
    return full(column, row) && full(column - 1, row) && full(column + 1, row) && full(column, row - 1) &&
           full(column, row + 1);
}

/// A disc with a soft rim.
Coverage disc(float radius, int reach) {
    Coverage result(2 * reach + 1, 2 * reach + 1);
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // The rim fades over one pixel: at radius 2, coverage is full up to distance 1.5, half
            // at 2 and gone at 2.5.
            result.at(x + reach, y + reach) = 255 * std::clamp(radius + 0.5f - Vec2(x, y).length(), 0.f, 1.f);
        }
    }
    return result;
}

/// Draws a disc around every edge pixel. A partly covered pixel gets a smaller one, which keeps the outline smooth.
Coverage thickened(const Coverage& letters, float width) {
    constexpr int kShades = 16;
    // The largest disc has a radius of width + 0.47 and fades out half a pixel later, so this
    // reach holds it.
    const int reach = std::ceil(width + 1);
    std::vector<Coverage> discs;
    // Building the sixteen discs once spares computing distances again for each edge pixel.
    for (int shade = 0; shade < kShades; ++shade) discs.push_back(disc(width - 0.5f + (shade + 0.5f) / kShades, reach));
    // Starting from the letters keeps their insides filled, so pixels deep inside need no disc.
    Coverage result = letters;
    for (int row = 0; row < letters.height; ++row) {
        for (int column = 0; column < letters.width; ++column) {
            // Coverage 255 gives shade 15 and 128 gives 8; below 16 it is 0, too faint for a disc.
            const int shade = letters.at(column, row) * kShades / 256;
            if (shade == 0 || isDeepInside(letters, column, row)) continue;
            stamp(discs[shade], column - reach, row - reach, result);
        }
    }
    return result;
}

Coverage shifted(const Coverage& shape, Vec2 offset) {
    Coverage result(shape.width, shape.height);
    // The offset's y points up while rows count down, hence the minus.
    stamp(shape, std::lround(offset.x), -std::lround(offset.y), result);
    return result;
}

/// Each pixel becomes the mean of those within reach of it along rows or along columns, with none beyond the edge.
/// A running sum keeps the cost the same however wide the reach.
Coverage smeared(const Coverage& shape, int reach, bool alongRows) {
    Coverage result(shape.width, shape.height);
    const int length = alongRows ? shape.width : shape.height, lines = alongRows ? shape.height : shape.width;
    for (int line = 0; line < lines; ++line) {
        const auto valueAt = [&](int along) -> int {
            if (along < 0 || along >= length) return 0;
            return alongRows ? shape.at(along, line) : shape.at(line, along);
        };
        int sum = 0;
        // The sum starts one value short, as the loop adds the leading value before it writes.
        // With reach 1, the row 0, 90, 0 becomes 30, 30, 30.
        for (int along = -reach; along < reach; ++along) sum += valueAt(along);
        for (int along = 0; along < length; ++along) {
            sum += valueAt(along + reach);
            (alongRows ? result.at(along, line) : result.at(line, along)) = sum / (2 * reach + 1);
            sum -= valueAt(along - reach);
        }
    }
    return result;
}

Coverage blurred(const Coverage& shape, int reach) {
    // Smearing along rows and then along columns averages over a square. A reach of zero or less
    // leaves the shape as it is.
    return reach > 0 ? smeared(smeared(shape, reach, true), reach, false) : shape;
}

void paintOver(Image& image, const Coverage& coverage, Color color) {
    const std::span<Color> pixels = image.pixels();
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (coverage.values[i] == 0) continue;
        // Coverage scales the alpha before premultiplying, so the colour channels shrink along
        // with it.
        pixels[i] = over(premultiplied(color.withAlpha(multiplyBytes(color.a, coverage.values[i]))), pixels[i]);
    }
}

}  // namespace

Image paintText(const TextLayout& layout, TrueTypeFont& font, const TextPaint& paint) {
    const auto limited = [](float pixels) { return std::clamp(pixels, -kWidestEffect, kWidestEffect); };
    const float outlineWidth = limited(paint.outlineWidth);
    const Vec2 shadowOffset(limited(paint.shadowOffset.x), limited(paint.shadowOffset.y));
    const int shadowBlur = std::lround(limited(paint.shadowBlur));
    const int overhang = font.lineHeight() / 4;  // For letters that reach out of their line.
    // Room on each side for what the effects add. The offset's length covers both axes: with
    // overhang 8, outline 3, offset (3, 4) and blur 2, the margin is 20.
    const int margin = overhang + outlineWidth + shadowOffset.length() + shadowBlur + 2;
    const int width = layout.width + 2 * margin, height = layout.height + 2 * margin;
    // Checked before the pages are allocated; a text too large for an image gives an empty one.
    if (std::min(width, height) < 1 || std::max(width, height) > Image::kMaxSide) return {};

    Coverage letters(width, height);
    for (const TextLayout::Letter& letter : layout.letters) {
        const FontFace::Shape& shape = font.shape(letter.character);
        // The shape's top is measured up from the base line, so it is subtracted below.
        const int baseLine = margin + letter.lineTop + font.ascent();
        stamp(shape.coverage, margin + letter.penX + shape.left, baseLine - shape.top, letters);
    }
    const Coverage outlined = outlineWidth > 0 ? thickened(letters, outlineWidth) : letters;

    Image image(width, height);
    // The shadow is cast by the outlined letters, so it grows with the outline.
    if (paint.shadow.a > 0) paintOver(image, blurred(shifted(outlined, shadowOffset), shadowBlur), paint.shadow);
    if (outlineWidth > 0) paintOver(image, outlined, paint.outline);
    paintOver(image, letters, paint.fill);
    for (Color& pixel : image.pixels()) pixel = unpremultiplied(pixel);
    return image;
}

}  // namespace engine

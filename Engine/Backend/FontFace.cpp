/*
 * Measures and draws single characters of a font through SDL_ttf. The handle that open makes is
 * read by the other methods and closed by the destructor. A character passes through metricsOf for
 * its lengths, and in shape also through SDL_ttf's renderer and alphaOf, which keeps nothing but
 * the coverage.
 */
#include "Engine/Backend/FontFace.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

// A failed lookup may leave some lengths filled, so it gives all zeros instead.
Metrics metricsOf(TTF_Font* font, char32_t character) {
    Metrics m;
    return TTF_GlyphMetrics32(font, character, &m.left, &m.right, &m.bottom, &m.top, &m.advance) == 0 ? m : Metrics{};
}

Coverage alphaOf(const SDL_Surface& surface) {
    Coverage coverage(surface.w, surface.h);
    for (int row = 0; row < surface.h; ++row) {
        // The pitch counts bytes and may exceed the row's pixels, so rows are found by it and not
        // by the width.
        const auto* pixels = static_cast<const Uint32*>(surface.pixels) + row * (surface.pitch / sizeof(Uint32));
        // Blended glyphs are ARGB with alpha in the top byte: 0x80ffffff gives 128.
        for (int column = 0; column < surface.w; ++column) coverage.at(column, row) = pixels[column] >> 24;
    }
    return coverage;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::open(const std::string& path, int pixelSize) {
    // Runs once per process; a failed start is remembered, and every later open gives null.
    static const bool started = TTF_Init() == 0;
    TTF_Font* font = started ? TTF_OpenFont(path.c_str(), pixelSize) : nullptr;
    if (!font) return nullptr;
    // Text is scaled with the window, so fitting it to the pixel grid would only distort it.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return std::unique_ptr<FontFace>(new FontFace(font));
}

FontFace::~FontFace() {
    TTF_CloseFont(font_);
}

int FontFace::lineHeight() const {
    return TTF_FontHeight(font_);
}

int FontFace::ascent() const {
    return TTF_FontAscent(font_);
}

bool FontFace::has(char32_t character) const {
    return TTF_GlyphIsProvided32(font_, character);
}

int FontFace::advance(char32_t character) const {
    return metricsOf(font_, character).advance;
}

int FontFace::kerning(char32_t before, char32_t after) const {
    return TTF_GetFontKerningSizeGlyphs32(font_, before, after);
}

FontFace::Shape FontFace::shape(char32_t character) const {
    const Metrics metrics = metricsOf(font_, character);
    const int largestSoundSide = 4 * lineHeight();
    // Refused before anything is rendered: at a line height of 20, a glyph 81 pixels wide gives an
    // empty shape.
    if (metrics.right - metrics.left > largestSoundSide || metrics.top - metrics.bottom > largestSoundSide) return {};
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font_, character, {255, 255, 255, 255});
    if (!surface) return {};
    // The surface is a line's box, grown wherever the glyph reaches out of it.
    Shape shape{alphaOf(*surface), std::min(metrics.left, 0), std::max(metrics.top, ascent())};
    SDL_FreeSurface(surface);
    return shape;
}

}  // namespace engine

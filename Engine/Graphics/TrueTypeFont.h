// A TrueType font at one size, with the fallback font behind it for Chinese and Japanese.
#pragma once

#include <unordered_map>

#include "Engine/Backend/FontFace.h"
#include "Engine/Graphics/Font.h"

namespace engine {

class TrueTypeFont : public Font {
public:
    /// Shared between labels; see `Label::setFont` for the name. Null only when the default font is missing too.
    static std::shared_ptr<TrueTypeFont> get(const std::string& name, int pixelSize);
    TrueTypeFont(std::string file, int pixelSize, std::unique_ptr<FontFace> face);

    int lineHeight() const override { return face_->lineHeight(); }
    int advance(char32_t character) override { return glyph(character).advance; }
    int kerning(char32_t before, char32_t after) override;
    int ascent() const { return face_->ascent(); }
    const FontFace::Shape& shape(char32_t character);

private:
    struct Glyph {
        const FontFace* face = nullptr;
        int advance = 0;
        std::optional<FontFace::Shape> shape;
    };

    Glyph& glyph(char32_t character);
    const FontFace* faceWith(char32_t character);

    std::string file_;
    int pixelSize_;
    std::unique_ptr<FontFace> face_;
    std::optional<std::unique_ptr<FontFace>> fallback_;  // Opened when first needed: it is large.
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine

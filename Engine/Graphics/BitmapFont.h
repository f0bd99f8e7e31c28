// A font whose characters are parts of one picture, described by a ".fnt" text file.
#pragma once

#include <unordered_map>

#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/Texture.h"

namespace engine {

class BitmapFont : public Font {
public:
    struct Glyph {
        Rect rect;    ///< On the picture, from its top left.
        Vec2 offset;  ///< Right from the pen, and down from the top of the line.
        int advance = 0;
    };

    /// Shared between the labels that use it. A missing or damaged file is logged and gives null.
    static std::shared_ptr<BitmapFont> get(const std::string& file);

    int lineHeight() const override { return lineHeight_; }
    int advance(char32_t character) override { return glyph(character).advance; }
    const Glyph& glyph(char32_t character);
    Texture* texture() const { return texture_; }

private:
    bool read(const std::string& file);

    std::string file_;
    Ref<Texture> texture_;
    int lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine

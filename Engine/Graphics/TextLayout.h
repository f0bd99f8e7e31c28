// Text broken into lines and placed, in pixels from its top left.
#pragma once

#include <string_view>
#include <vector>

#include "Engine/Graphics/Font.h"

namespace engine {

struct TextLayout {
    struct Letter {
        char32_t character;
        int penX;
        int lineTop;
    };

    /// Breaks at line feeds, and with a positive `wrapWidth` also at spaces, between Chinese or Japanese characters,
    /// and inside a word too long for a line. Japanese that is written with spaces keeps its words whole, and a word
    /// in katakana stays whole. A wrapped paragraph takes the narrowest width that needs no more lines, so that its
    /// lines come out even.
    /// `alignment` runs from 0 (left) to 1 (right).
    static TextLayout of(std::string_view utf8, Font& font, int wrapWidth, float alignment);

    std::vector<Letter> letters;
    int width = 0;  ///< Of the longest line.
    int height = 0;
};

}  // namespace engine

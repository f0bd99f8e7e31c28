// The two kinds of font, as far as laying out text needs them. All lengths are pixels.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Font {
public:
    virtual ~Font() = default;

    virtual int lineHeight() const = 0;
    /// How far the pen moves past a character. One that the font lacks is logged, once, and takes no room.
    virtual int advance(char32_t character) = 0;
    virtual int kerning(char32_t /*before*/, char32_t /*after*/) { return 0; }
};

}  // namespace engine

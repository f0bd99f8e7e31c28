// One TrueType file at one size. All lengths are pixels.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct _TTF_Font;

namespace engine {

/// How much of each pixel a shape covers, top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> values;

    Coverage() = default;
    Coverage(int width, int height) : width(width), height(height), values(static_cast<size_t>(width) * height) {}
    uint8_t& at(int column, int row) { return values[static_cast<size_t>(row) * width + column]; }
    uint8_t at(int column, int row) const { return values[static_cast<size_t>(row) * width + column]; }
};

class FontFace {
public:
    struct Shape {
        Coverage coverage;
        int left = 0;  ///< From the pen to its left edge.
        int top = 0;   ///< From the base line up to its top edge.
    };

    /// Null when the file, given by its full path, is no font.
    static std::unique_ptr<FontFace> open(const std::string& path, int pixelSize);
    ~FontFace();

    int lineHeight() const;
    int ascent() const;
    bool has(char32_t character) const;
    int advance(char32_t character) const;
    int kerning(char32_t before, char32_t after) const;
    Shape shape(char32_t character) const;

private:
    explicit FontFace(_TTF_Font* font) : font_(font) {}

    _TTF_Font* font_;
};

}  // namespace engine

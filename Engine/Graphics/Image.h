// A picture in memory: four bytes a pixel, alpha not premultiplied, top row first.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Color.h"

namespace engine {

class Image {
public:
    /// The longest side that a picture may have, in pixels.
    static constexpr int kMaxSide = 8192;

    Image() = default;
    Image(int width, int height, Color fill = kTransparent);

    /// Reads a PNG or JPEG file. One that is missing or damaged is logged and gives nothing.
    static std::optional<Image> load(const std::string& file);

    int width() const { return width_; }
    int height() const { return height_; }
    Color& at(int column, int row) { return pixels_[static_cast<size_t>(row) * width_ + column]; }
    Color at(int column, int row) const { return pixels_[static_cast<size_t>(row) * width_ + column]; }
    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> pixels() const { return pixels_; }

    void flipVertically();
    /// Lays the picture on white, so that every pixel is opaque.
    void removeAlpha();

    /// Writes a JPEG when the path ends in ".jpg" or ".jpeg", else a PNG. The file appears whole or not at all.
    bool save(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace engine

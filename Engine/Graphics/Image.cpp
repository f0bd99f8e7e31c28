/*
 * Loads, edits and saves pictures, with the codec turning pixels into file bytes and back.
 */
#include "Engine/Graphics/Image.h"

#include "Engine/Backend/ImageCodec.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/Premultiply.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Storage/Files.h"

namespace engine {
namespace {

std::string encodeFor(const std::string& path, const Image& image) {
    if (!path.ends_with(".jpg") && !path.ends_with(".jpeg")) return codec::encodePng(image);
    // Removing alpha changes pixels in place, so it works on a copy and the caller's picture keeps
    // its own.
    Image opaque = image;
    opaque.removeAlpha();
    return codec::encodeJpeg(opaque);
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::load(const std::string& file) {
    const auto bytes = files::read(file);
    if (!bytes) return std::nullopt;
    auto image = codec::decode(*bytes);
    if (!image) log::error("damaged picture: %s", file.c_str());
    return image;
}

void Image::flipVertically() {
    // Rows swap from the outside in: of 5 rows, 0 and 4, then 1 and 3, while row 2 stays.
    for (int row = 0; row < height_ / 2; ++row) {
        std::swap_ranges(&at(0, row), &at(0, row) + width_, &at(0, height_ - 1 - row));
    }
}

void Image::removeAlpha() {
    for (Color& pixel : pixels_) pixel = over(premultiplied(pixel), kWhite);
}

bool Image::save(const std::string& path) const {
    const std::string bytes = encodeFor(path, *this);
    // Empty bytes mean that encoding failed; the write below is then skipped.
    if (bytes.empty()) log::error("cannot encode the picture %s", path.c_str());
    Texture::forget(path);
    return !bytes.empty() && files::write(path, bytes);
}

}  // namespace engine

// PNG and JPEG bytes to pixels and back. Nothing here logs: the caller knows the file's name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Graphics/Image.h"

namespace engine::codec {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// The size of a PNG whose chunks are all there and match their checksums, or of a JPEG whose frame is there from its
/// start to its end, at a fraction of the cost of decoding it. A JPEG has no checksums, so only decoding it shows that
/// the data between is sound.
std::optional<PixelSize> checkFraming(std::string_view bytes);
/// Nothing for a picture that is cut, damaged, too large or of another format.
std::optional<Image> decode(std::string_view bytes);

/// Empty on failure.
std::string encodePng(const Image& image);
std::string encodeJpeg(const Image& image);

}  // namespace engine::codec

/*
 * Builds tiny PNG files byte by byte, loads them with Image::load and compares the pixels, then
 * checks the premultiplying that Decoding does. A Kind describes one file; pngOf wraps its rows in
 * chunks with real lengths, checksums and zlib data, so a refusal comes from the rows or the
 * palette and not from a broken wrapping. The files go to the driver's data folder, and each case
 * overwrites the one before it.
 */
#include <zlib.h>

#include "Engine/Graphics/Decoding.h"
#include "Engine/Graphics/Premultiply.h"
#include "Tests/Engine/Graphics/Pixels.h"

using namespace engine;
using namespace pixels;

namespace {

using Decoded = driver::EngineTest;

std::string bigEndian(uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

// The length counts the data alone, while the checksum covers the type and the data. An IEND
// without data therefore has length 0 but still a checksum over its four letters.
std::string chunk(const std::string& type, const std::string& data) {
    const std::string checked = type + data;
    return bigEndian(data.size()) + checked +
           bigEndian(crc32(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size()));
}

/// A PNG of 2 x 2 pixels as another program may write it. `rows` is the filtered data, each row after its filter
/// byte; an interlaced file holds its three passes that have pixels: the first, the sixth and the seventh.
struct Kind {
    const char* name;
    int depth;
    int colorType;
    bool interlaced;
    std::string rows;
    std::string palette = "";
    std::string transparency = "";
};

std::string pngOf(const Kind& kind) {
    // Width and height are both 2. The two zeros after the colour type are the compression and
    // filter methods, the only ones PNG defines; the last byte is 1 for an interlaced file.
    std::string header = bigEndian(2) + bigEndian(2);
    header += {static_cast<char>(kind.depth), static_cast<char>(kind.colorType), 0, 0, kind.interlaced};
    uLongf size = compressBound(kind.rows.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(kind.rows.data()),
             kind.rows.size());
    // compress() has replaced the upper bound in `size` with the length it really wrote. Without
    // the cut, the unused zeros would end up in the IDAT chunk.
    packed.resize(size);
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header);
    // PNG wants the palette before the transparency and both before the image data, so the order
    // of these lines matters.
    if (!kind.palette.empty()) png += chunk("PLTE", kind.palette);
    if (!kind.transparency.empty()) png += chunk("tRNS", kind.transparency);
    return png + chunk("IDAT", packed) + chunk("IEND", "");
}

std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (int value : values) text += static_cast<char>(value);
    return text;
}

TEST_F(Decoded, APngOfEveryKindGivesEightBitsOfEachChannel) {
    // Red, green above; blue and half-transparent white below, or what the kind can hold of them.
    const std::vector<Color> full{kRed, kGreen, kBlue, Color(255, 255, 255, 128)};
    const std::vector<Color> opaque{kRed, kGreen, kBlue, kWhite};
    // Two bits give the grays 0 to 3, spread over 0 to 255 in steps of 85. In the 2-bit rows
    // 0b0001'0000 holds pixels 0 and 1 and 0b1011'0000 holds 2 and 3; the low four bits are
    // padding. The transparency {0, 3} names gray 3 as the see-through one, hence white with alpha
    // 0. In the 16-bit case the sample 255, 9 must give 255, its high byte; rounding 65289 / 257
    // would give 254.
    const std::vector<Color> grays{Color(0, 0, 0), Color(85, 85, 85), Color(170, 170, 170), Color(255, 255, 255, 128)};
    const std::string palette = bytes({255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
    const struct {
        Kind kind;
        std::vector<Color> expected;
    } cases[] = {
        {{"rgba", 8, 6, false, bytes({0, 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255, 128})},
         full},
        {{"rgb", 8, 2, false, bytes({0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255})}, opaque},
        {{"rgb of 16 bits", 16, 2, false,
          bytes({0, 255, 9, 0, 0, 0, 0, 0, 0, 255, 9, 0, 0, 0, 0, 0, 0, 0, 255, 9, 255, 9, 255, 9, 255, 9})},
         opaque},
        {{"palette", 8, 3, false, bytes({0, 0, 1, 0, 2, 3}), palette, bytes({255, 255, 255, 128})}, full},
        {{"palette of 2 bits", 2, 3, false, bytes({0, 0b0001'0000, 0, 0b1011'0000}), palette}, opaque},
        {{"gray of 2 bits", 2, 0, false, bytes({0, 0b0001'0000, 0, 0b1011'0000}), "", bytes({0, 3})},
         {Color(0, 0, 0), Color(85, 85, 85), Color(170, 170, 170), Color(255, 255, 255, 0)}},
        {{"gray with alpha", 8, 4, false, bytes({0, 0, 255, 85, 255, 0, 170, 255, 255, 128})}, grays},
        {{"interlaced", 8, 6, true,
          bytes({0, 255, 0, 0, 255, 0, 0, 255, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255, 128})},
         full},
    };
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(kind.name);
        const std::string path = driver::dataFolder() + "kind.png";
        ASSERT_TRUE(files::write(path, pngOf(kind)));
        const std::optional<Image> image = Image::load(path);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), 2);
        EXPECT_EQ(image->pixels().size(), 4u);
        EXPECT_EQ(std::vector(image->pixels().begin(), image->pixels().end()), expected);
    }
}

TEST_F(Decoded, APngWhoseDataIsCutOrWrongIsRefused) {
    // A row takes 7 bytes, its filter byte and two pixels of three, so substr(0, 7) below leaves
    // exactly the first row. PNG defines filters 0 to 4, which makes 9 unknown.
    const Kind rgb{"rgb", 8, 2, false, bytes({0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255})};
    const struct {
        const char* name;
        Kind kind;
    } cases[] = {
        {"a row short", {rgb.name, 8, 2, false, rgb.rows.substr(0, 7)}},
        {"an unknown filter", {rgb.name, 8, 2, false, bytes({9}) + rgb.rows.substr(1)}},
        {"a palette missing", {"palette", 8, 3, false, bytes({0, 0, 1, 0, 2, 3})}},
    };
    for (const auto& [name, kind] : cases) {
        SCOPED_TRACE(name);
        const std::string path = driver::dataFolder() + "wrong.png";
        ASSERT_TRUE(files::write(path, pngOf(kind)));
        driver::expectError("wrong.png");
        EXPECT_FALSE(Image::load(path));
    }
}

TEST_F(Decoded, EveryColourIsPremultipliedAsOneIsAlone) {
    Image image(256, 256);
    for (int alpha = 0; alpha < 256; ++alpha) {
        // Each row has one alpha, and along it each of the three channels takes every value from 0
        // to 255 once, in a different order. All pairs of value and alpha are thus met in each
        // channel, and a mix-up of channels shows too.
        for (int value = 0; value < 256; ++value) image.at(value, alpha) = Color(value, 255 - value, value ^ 85, alpha);
    }
    Decoding decoding("", image);
    decoding.runIfQueued();
    // Has to stop the test when it fails, since the loop below indexes both pictures by the size
    // of one.
    ASSERT_EQ(decoding.image().pixels().size(), image.pixels().size());
    EXPECT_FALSE(decoding.isOpaque());
    for (size_t at = 0; at < image.pixels().size(); ++at) {
        ASSERT_EQ(decoding.image().pixels()[at], premultiplied(image.pixels()[at])) << "pixel " << at;
    }
}

}  // namespace

#include "Engine/Backend/ImageCodec.h"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>

namespace engine::codec {
namespace {

static_assert(sizeof(Color) == 4, "pixels are handed to SDL and the driver as they lie");

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegEnd = "\xff\xd9";
constexpr int kJpegQuality = 92;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

uint32_t bigEndian(std::string_view bytes, size_t at, size_t length) {
    uint32_t number = 0;
    for (char byte : bytes.substr(at, length)) number = number << 8 | static_cast<uint8_t>(byte);
    return number;
}

std::optional<PixelSize> soundSize(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || width > Image::kMaxSide || height > Image::kMaxSide) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

/// A chunk is its length, its type, its data and a checksum of type and data.
bool pngChunksAreSound(std::string_view chunks) {
    constexpr size_t kFraming = 12;
    while (chunks.size() >= kFraming) {
        const size_t length = bigEndian(chunks, 0, 4);
        if (length > chunks.size() - kFraming) return false;
        const auto* checked = reinterpret_cast<const Bytef*>(chunks.data() + 4);
        if (crc32(0, checked, length + 4) != bigEndian(chunks, length + 8, 4)) return false;
        if (chunks.substr(4, 4) == "IEND") return true;
        chunks.remove_prefix(length + kFraming);
    }
    return false;
}

/// The decoder would fill a cut JPEG up with gray, and believe any size.
std::optional<PixelSize> checkJpeg(std::string_view bytes) {
    if (!bytes.starts_with(kJpegStart) || !bytes.ends_with(kJpegEnd)) return std::nullopt;
    for (size_t at = kJpegStart.size(); at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = bigEndian(bytes, at, 2);
        const bool startsFrame = marker >= 0xffc0 && marker <= 0xffc2;
        if (startsFrame) return soundSize(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
    }
    return std::nullopt;
}

Surface surfaceOver(const Image& image) {
    return own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels().data()), image.width(),
                                                  image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_RGBA32));
}

void appendBigEndian(std::string& bytes, uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(number >> shift & 0xff);
}

void appendPngChunk(std::string& png, std::string_view type, std::string_view data) {
    appendBigEndian(png, data.size());
    const size_t checkedFrom = png.size();
    png.append(type).append(data);
    appendBigEndian(png, crc32(0, reinterpret_cast<const Bytef*>(png.data() + checkedFrom), png.size() - checkedFrom));
}

std::string pngHeader(const Image& image) {
    constexpr std::string_view kRgbaOf8Bits("\x08\x06\x00\x00\x00", 5);  // Deflated, filtered by row, not interlaced.
    std::string header;
    appendBigEndian(header, image.width());
    appendBigEndian(header, image.height());
    return header.append(kRgbaOf8Bits);
}

/// Each row starts with its filter. Storing the change from the row above keeps a drawing's flat areas small.
std::string rowsUnderUpFilter(const Image& image) {
    constexpr char kUpFilter = 2;
    const size_t rowBytes = image.width() * sizeof(Color);
    const auto* pixels = reinterpret_cast<const uint8_t*>(image.pixels().data());
    std::string rows((rowBytes + 1) * image.height(), '\0');
    for (size_t row = 0; row < static_cast<size_t>(image.height()); ++row) {
        char* out = rows.data() + row * (rowBytes + 1);
        const uint8_t* in = pixels + row * rowBytes;
        *out++ = kUpFilter;
        for (size_t at = 0; at < rowBytes; ++at)
            out[at] = static_cast<char>(row > 0 ? in[at] - in[at - rowBytes] : in[at]);
    }
    return rows;
}

/// At the fastest level: a saved picture is written while the player waits, and its size hardly matters.
std::string deflated(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    const int result = compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                                 reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), Z_BEST_SPEED);
    packed.resize(result == Z_OK ? size : 0);
    return packed;
}

size_t appendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

std::string encode(const Image& image, const std::function<int(SDL_Surface*, SDL_RWops*)>& write) {
    std::string bytes;
    SDL_RWops stream{};
    stream.write = appendToString;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream.hidden.unknown.data1 = &bytes;
    const Surface surface = surfaceOver(image);
    return surface && !image.pixels().empty() && write(surface.get(), &stream) == 0 ? bytes : std::string();
}

std::optional<PixelSize> checkPng(std::string_view bytes) {
    constexpr size_t kHeaderType = 12, kWidth = 16, kHeight = 20, kHeaderEnd = 33;
    if (bytes.size() < kHeaderEnd || !bytes.starts_with(kPngSignature)) return std::nullopt;
    if (bytes.substr(kHeaderType, 4) != "IHDR") return std::nullopt;
    if (!pngChunksAreSound(bytes.substr(kPngSignature.size()))) return std::nullopt;
    return soundSize(bigEndian(bytes, kWidth, 4), bigEndian(bytes, kHeight, 4));
}

/// Reads a PNG from memory, for the decoder; a read past the end is an error of the data.
void readPngBytes(png_structp png, png_bytep into, size_t length) {
    auto* rest = static_cast<std::string_view*>(png_get_io_ptr(png));
    if (length > rest->size()) png_error(png, "cut");
    std::copy_n(rest->data(), length, into);
    rest->remove_prefix(length);
}

[[noreturn]] void stopPngQuietly(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

/// Eight bits of red, green, blue and alpha, whatever the file holds; as in the picture library, no gamma is applied.
/// Gives the number of passes over the rows.
int askForRgba(png_structp png, png_infop info) {
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return passes;
}

/// The rows straight into the picture, which stays the caller's, since a jump back here leaves what this function
/// changed undefined. The checksums were compared when the framing was checked, so the decoder skips them.
bool readPngInto(png_structp png, png_infop info, Image& image) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    const int passes = askForRgba(png, info);
    const auto size = soundSize(png_get_image_width(png, info), png_get_image_height(png, info));
    if (!size || png_get_rowbytes(png, info) != size->width * sizeof(Color)) return false;
    image = Image(size->width, size->height);
    for (int pass = 0; pass < passes; ++pass) {
        for (int row = 0; row < size->height; ++row) {
            png_read_row(png, reinterpret_cast<png_bytep>(&image.at(0, row)), nullptr);
        }
    }
    png_read_end(png, nullptr);
    return true;
}

/// Written against the PNG library itself: through the picture library, the pixels were copied twice and checked
/// twice more, which made a large picture cost the frame that first drew it several milliseconds.
std::optional<Image> decodePng(std::string_view bytes) {
    const auto ignoreWarning = [](png_structp, png_const_charp) {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopPngQuietly, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::string_view rest = bytes;
    Image image;
    bool read = false;
    if (info) {
        png_set_read_fn(png, &rest, readPngBytes);
        read = readPngInto(png, info, image);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return read ? std::optional(std::move(image)) : std::nullopt;
}

}  // namespace

std::optional<PixelSize> checkFraming(std::string_view bytes) {
    if (const auto size = checkPng(bytes)) return size;
    return checkJpeg(bytes);
}

std::optional<Image> decode(std::string_view bytes) {
    if (!checkFraming(bytes)) return std::nullopt;
    if (bytes.starts_with(kPngSignature)) return decodePng(bytes);
    // Left to the first picture, starting the decoders would be a race between threads.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Surface loaded = own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), SDL_TRUE));
    if (loaded && (loaded->format->palette || SDL_HasColorKey(loaded.get()))) {
        loaded = own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!loaded) return std::nullopt;
    Image image(loaded->w, loaded->h);
    SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels().data(), loaded->w * 4);
    return image;
}

// Written here rather than by the picture library, whose slower compression cost a saving frame tens of milliseconds.
std::string encodePng(const Image& image) {
    if (image.pixels().empty()) return {};
    const std::string data = deflated(rowsUnderUpFilter(image));
    if (data.empty()) return {};
    std::string png(kPngSignature);
    appendPngChunk(png, "IHDR", pngHeader(image));
    appendPngChunk(png, "IDAT", data);
    appendPngChunk(png, "IEND", {});
    return png;
}

std::string encodeJpeg(const Image& image) {
    return encode(image, [](SDL_Surface* surface, SDL_RWops* to) {
        return IMG_SaveJPG_RW(surface, to, SDL_FALSE, kJpegQuality);
    });
}

}  // namespace engine::codec

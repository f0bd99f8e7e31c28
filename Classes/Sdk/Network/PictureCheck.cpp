// The check of every picture from outside: its length, the size that its header announces, and whether it decodes in
// full, read row by row into one row's room, so that a check costs no more memory than a row of the widest picture
// that a header may announce.
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include "Sdk/Network/Utilities.h"

namespace tollan {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegEnd = "\xff\xd9";

/// A read past the end is an error of the data.
void readPngBytes(png_structp png, png_bytep into, size_t length) {
    auto* rest = static_cast<std::string_view*>(png_get_io_ptr(png));
    if (length > rest->size()) png_error(png, "cut");
    std::copy_n(rest->data(), length, into);
    rest->remove_prefix(length);
}

[[noreturn]] void stopPng(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

/// Every pass over every row, then the chunks up to the end. A checksum that fails, in any chunk, fails the picture.
/// The row stays the caller's, since a jump back here leaves what this function changed undefined.
bool readAllPngRows(png_structp png, png_infop info, std::vector<png_byte>& row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_read_info(png, info);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    row.resize(png_get_rowbytes(png, info));
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < png_get_image_height(png, info); ++y) png_read_row(png, row.data(), nullptr);
    }
    png_read_end(png, nullptr);
    return true;
}

bool pngDecodes(std::string_view picture) {
    const auto ignoreWarning = [](png_structp, png_const_charp) {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopPng, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> row;
    bool decoded = false;
    if (info) {
        png_set_read_fn(png, &picture, readPngBytes);
        decoded = readAllPngRows(png, info, row);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return decoded;
}

/// Any warning fails the picture too: the decoder warns where it fills a cut or spoilt scan up with gray.
struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void stopJpeg(j_common_ptr jpeg) {
    std::longjmp(reinterpret_cast<JpegFailure*>(jpeg->err)->jump, 1);
}

void stopJpegAtWarning(j_common_ptr jpeg, int level) {
    if (level < 0) stopJpeg(jpeg);
}

bool readAllJpegRows(jpeg_decompress_struct& jpeg, JpegFailure& failure, std::vector<JSAMPLE>& row) {
    if (setjmp(failure.jump)) return false;
    if (jpeg_read_header(&jpeg, TRUE) != JPEG_HEADER_OK) return false;
    jpeg_start_decompress(&jpeg);
    row.resize(static_cast<size_t>(jpeg.output_width) * jpeg.output_components);
    JSAMPROW rows[] = {row.data()};
    while (jpeg.output_scanline < jpeg.output_height) jpeg_read_scanlines(&jpeg, rows, 1);
    jpeg_finish_decompress(&jpeg);
    return true;
}

bool jpegDecodes(std::string_view picture) {
    if (!picture.ends_with(kJpegEnd)) return false;
    JpegFailure failure{};
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = stopJpeg;
    failure.manager.emit_message = stopJpegAtWarning;
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(picture.data()), picture.size());
    std::vector<JSAMPLE> row;
    const bool decoded = readAllJpegRows(jpeg, failure, row);
    jpeg_destroy_decompress(&jpeg);
    return decoded;
}

}  // namespace

bool PictureUtil::decodes(std::string_view picture) {
    if (picture.starts_with(kPngSignature)) return pngDecodes(picture);
    return picture.starts_with(kJpegStart) && jpegDecodes(picture);
}

std::string PictureUtil::refusal(std::string_view picture, Limits limits) {
    if (picture.empty()) return "it is empty";
    if (picture.size() > limits.bytes) return StringUtil::format("it is over %zu bytes", limits.bytes);
    const auto size = announcedSize(picture);
    if (!size) return "it is neither a PNG nor a JPEG";
    if (std::max(size->width, size->height) > limits.side) {
        return StringUtil::format("it announces %u x %u pixels, over the %u a side that a picture of its kind may have",
                                  size->width, size->height, limits.side);
    }
    return decodes(picture) ? "" : "it does not decode";
}

}  // namespace tollan

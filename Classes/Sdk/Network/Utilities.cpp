#include "Sdk/Network/Utilities.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Sdk/Network/Error.h"

namespace tollan {
namespace {

constexpr size_t kFormatBufferSize = 102400;
constexpr int kGzipWindowBits = 31;
constexpr int kGzipMemoryLevel = 8;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";

std::string withAlphabet(const char* text, char from, char to) {
    std::string result = text ? text : "";
    for (char& c : result) {
        if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
    }
    return result;
}

int deflateAll(z_stream& stream, const std::string& text, std::vector<unsigned char>& output) {
    std::vector<unsigned char> bytes(deflateBound(&stream, text.size()));
    stream.next_in = reinterpret_cast<const Bytef*>(text.data());
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(bytes.size());
    const int code = deflate(&stream, Z_FINISH);
    if (code == Z_STREAM_END) output.assign(bytes.data(), stream.next_out);
    deflateEnd(&stream);
    return code;
}

uint32_t bigEndian(std::string_view bytes, size_t at, size_t length) {
    uint32_t number = 0;
    for (char byte : bytes.substr(at, length)) number = number << 8 | static_cast<uint8_t>(byte);
    return number;
}

/// The first chunk of a PNG is its header: length, "IHDR", width, height.
std::optional<PictureUtil::Size> pngSize(std::string_view picture) {
    constexpr size_t kHeaderType = 12, kWidth = 16, kHeight = 20, kEnd = 24;
    if (picture.size() < kEnd || picture.substr(kHeaderType, 4) != "IHDR") return std::nullopt;
    return PictureUtil::Size{bigEndian(picture, kWidth, 4), bigEndian(picture, kHeight, 4)};
}

/// A JPEG is a run of segments, each a marker and a length; the start of a frame holds its height and width.
std::optional<PictureUtil::Size> jpegSize(std::string_view picture) {
    constexpr size_t kFrameEnd = 9;
    for (size_t at = kJpegStart.size(); at + kFrameEnd <= picture.size(); at += 2 + bigEndian(picture, at + 2, 2)) {
        const uint32_t marker = bigEndian(picture, at, 2);
        if (marker >> 8 != 0xff) return std::nullopt;
        if (marker >= 0xffc0 && marker <= 0xffc2)
            return PictureUtil::Size{bigEndian(picture, at + 7, 2), bigEndian(picture, at + 5, 2)};
    }
    return std::nullopt;
}

}  // namespace

std::string StringUtil::format(const char* format, ...) {
    const std::unique_ptr<char[]> buffer(new (std::nothrow) char[kFormatBufferSize]);
    if (!buffer) return {};
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer.get(), kFormatBufferSize, format, arguments);
    va_end(arguments);
    return length < 0 ? "" : buffer.get();
}

std::string StringUtil::tolower(const char* text) {
    return withAlphabet(text, 'A', 'a');
}

std::string StringUtil::toupper(const char* text) {
    return withAlphabet(text, 'a', 'A');
}

std::string StringUtil::trimAll(const char* text) {
    std::string result = text ? text : "";
    std::erase_if(result, [](char c) { return std::strchr(" \t\n\v\f\r", c) != nullptr; });
    return result;
}

void StringUtil::split(const char* text, const char* delimiters, std::vector<std::string>& pieces) {
    if (!text || !delimiters) return;
    while (*(text += std::strspn(text, delimiters))) {
        text += pieces.emplace_back(text, std::strcspn(text, delimiters)).size();
    }
}

bool StringUtil::hasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == '\x7f'; });
}

bool ZipUtil::gzipCompress(const std::string& text, std::vector<unsigned char>& output) {
    if (text.empty()) return false;
    z_stream stream{};
    int code =
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kGzipMemoryLevel, Z_DEFAULT_STRATEGY);
    if (code == Z_OK) code = deflateAll(stream, text, output);
    if (code != Z_STREAM_END) Error::handleError(Error::Undefine, "reason", std::to_string(code));
    return code == Z_STREAM_END;
}

std::optional<PictureUtil::Size> PictureUtil::announcedSize(std::string_view picture) {
    if (picture.starts_with(kPngSignature)) return pngSize(picture);
    if (picture.starts_with(kJpegStart)) return jpegSize(picture);
    return std::nullopt;
}

}  // namespace tollan

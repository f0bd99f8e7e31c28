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

}  // namespace tollan

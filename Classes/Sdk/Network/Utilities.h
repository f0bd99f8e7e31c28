// Text helpers, gzip, and what a picture announces and whether it decodes. None keeps state; any thread may call them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tollan {

/// Only ASCII counts as a letter or as white space, and a null text is an empty one.
struct StringUtil {
    /// Cut after 102,399 characters.
    [[gnu::format(printf, 1, 2)]] static std::string format(const char* format, ...);
    static std::string tolower(const char* text);
    static std::string toupper(const char* text);
    /// Drops white space wherever it stands.
    static std::string trimAll(const char* text);
    /// Appends the pieces that are not empty.
    static void split(const char* text, const char* delimiters, std::vector<std::string>& pieces);
    static bool hasControlCharacter(std::string_view text);
};

struct ZipUtil {
    /// False, with the output untouched, for an empty text or a failure; only the failure is reported.
    static bool gzipCompress(const std::string& text, std::vector<unsigned char>& output);
};

struct PictureUtil {
    struct Size {
        uint32_t width;
        uint32_t height;
    };

    /// What the header of a PNG or a JPEG says, read before anything decodes it; nothing for any other bytes.
    static std::optional<Size> announcedSize(std::string_view picture);
    /// Whether a PNG or a JPEG decodes to its last row, every checksum sound. Ask only of one whose announced size is
    /// within bounds, since the check costs a row of it.
    static bool decodes(std::string_view picture);

    /// What a picture of some kind may hold.
    struct Limits {
        size_t bytes;
        uint32_t side;  ///< The width and the height that its header may announce.
    };
    /// Why no view could show the picture, or "" when one could: the one check of every picture from outside before it
    /// is kept or drawn. Its length and its header are judged first, so that nothing decodes more than a view may hold.
    static std::string refusal(std::string_view picture, Limits limits);
};

}  // namespace tollan

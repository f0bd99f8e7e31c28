/*
 * Converts text between UTF-16 and UTF-8 one character at a time and keeps no state between calls.
 * Towards UTF-8, units are first put in native byte order, then surrogate pairs are joined and
 * each character is appended in its shortest form. Towards UTF-16, a decoder takes characters off
 * the front of a view until it is empty, and those past 0xFFFF are split into pairs.
 */
#include "Jni/Utf16.h"

#include <bit>

namespace jni {
namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr char16_t kSwappedByteOrderMark = 0xFFFE;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kLastCharacter = 0x10FFFF;
/// The first character that needs one, two, three and four bytes.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000};
constexpr char32_t kFirstPaired = kFirstOfLength[3];

bool isAmong(char32_t surrogates, char32_t unit) {
    return (unit & ~0x3FFu) == surrogates;
}

bool isSurrogate(char32_t unit) {
    return isAmong(kHighSurrogates, unit) || isAmong(kLowSurrogates, unit);
}

void appendUtf8(std::string& text, char32_t character) {
    constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = 3;
    while (character < kFirstOfLength[following]) --following;
    text += static_cast<char>(kLeadBits[following] | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The number of leading one bits gives the length of the sequence: 0 means ASCII, 1 a stray
    // continuation byte, and more than 4 is no UTF-8.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & 0x7F >> length;
    for (int taken = 1; taken < length; ++taken, text.remove_prefix(1)) {
        // The offending byte stays in the view and is read as the next lead, so E2 82 41 gives one
        // replacement and then the letter A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
    }
    // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    const bool valid = character >= kFirstOfLength[length - 1] && character <= kLastCharacter;
    return valid && !isSurrogate(character) ? character : kReplacement;
}

}  // namespace

std::string toUtf8(std::u16string units) {
    if (units.starts_with(kSwappedByteOrderMark)) {
        for (char16_t& unit : units) unit = static_cast<char16_t>(unit << 8 | unit >> 8);
    }
    std::string text;
    for (size_t at = units.starts_with(kByteOrderMark) ? 1 : 0; at < units.size(); ++at) {
        char32_t character = units[at];
        // For the last unit, at + 1 equals size(), where a string reads as zero, so a trailing
        // high surrogate counts as unpaired.
        if (isAmong(kHighSurrogates, character) && isAmong(kLowSurrogates, units[at + 1])) {
            character = kFirstPaired + ((character - kHighSurrogates) << 10 | (units[++at] - kLowSurrogates));
        } else if (isSurrogate(character)) {
            return {};
        }
        appendUtf8(text, character);
    }
    return text;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        if (character < kFirstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 becomes D83D DE00: 0xF600 >> 10 is 0x3D. The low ten bits need no
            // subtraction, since 0x10000 does not touch them.
            units += static_cast<char16_t>(kHighSurrogates + ((character - kFirstPaired) >> 10));
            units += static_cast<char16_t>(kLowSurrogates + (character & 0x3FF));
        }
    }
    return units;
}

}  // namespace jni

/*
 * Turns UTF-8 into letters with positions. The bytes are decoded, split at line feeds into
 * paragraphs, and wrapped; then the letters are placed with kerning and alignment. Lines are views
 * into the decoded string, which therefore has to outlive them. Wrapping and the search for the
 * narrowest width both ask canBreakBetween, so they agree on where a line may end.
 */
#include "Engine/Graphics/TextLayout.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

using Text = std::u32string_view;

// No line break is put before one of these.
constexpr Text kClosingMarks = U"、。，．！？：；）」』】》”’…!?,.:;)";
// No line break is put after one of these, unless a space follows the rule that lets a word be cut
// for want of room.
constexpr Text kOpeningMarks = U"（「『【《“‘(";
constexpr Text kTrailingKana = U"ーぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr char32_t kFirstIdeographic = 0x2e80;
constexpr char32_t kFirstKatakana = U'ァ', kLastKatakana = U'ー';

/// Broken sequences become "?", and control characters other than the line feed are dropped.
std::u32string decodeUtf8(std::string_view bytes) {
    std::u32string text;
    for (size_t at = 0; at < bytes.size();) {
        const uint8_t first = bytes[at++];
        const int length = std::countl_one(first);
        // The mask keeps the payload bits of the lead byte: 0xe3 has three leading ones, so 0x0f
        // leaves 3.
        char32_t character = first & (0x7f >> length);
        int missing = std::max(length - 1, 0);
        // This stops at the first byte that does not continue the sequence and leaves it for the
        // next round, so a broken sequence does not swallow the character after it.
        for (; missing > 0 && at < bytes.size() && (bytes[at] & 0xc0) == 0x80; --missing) {
            character = character << 6 | (bytes[at++] & 0x3f);
        }
        // One leading one marks a continuation byte without a lead, and more than four start no
        // valid sequence.
        if (missing > 0 || length == 1 || length > 4) character = U'?';
        if (character >= U' ' || character == U'\n') text += character;
    }
    return text;
}

bool isOneOf(Text characters, char32_t character) {
    return characters.find(character) != Text::npos;
}

/// Japanese for children has spaces between its words, and is hard to read when a line ends within one.
bool isSpacedJapanese(Text paragraph) {
    const auto isKana = [](char32_t character) { return character >= U'ぁ' && character <= U'ヺ'; };
    return isOneOf(paragraph, U' ') && std::ranges::any_of(paragraph, isKana);
}

/// A word written in katakana, such as バージョン, reads as one word.
bool isKatakana(char32_t character) {
    // The middle dot lies inside the range but parts words, so a line may break at it.
    return character >= kFirstKatakana && character <= kLastKatakana && character != U'・';
}

// The first rule that applies decides, so their order matters: the bans on closing marks and small
// kana come before the leave to break after a space.
bool canBreakBetween(char32_t before, char32_t after, bool keepsWords) {
    if (isKatakana(before) && isKatakana(after)) return false;
    // Refusing a break before a space keeps spaces at the end of a line, where wrapped cuts them
    // off.
    if (after == U' ' || isOneOf(kClosingMarks, after) || isOneOf(kTrailingKana, after)) return false;
    if (before == U' ') return true;
    // One of the two has to be ideographic: a Latin letter beside a Chinese character may be
    // parted from it, two Latin letters may not.
    if (isOneOf(kOpeningMarks, before) || std::max(before, after) < kFirstIdeographic) return false;
    return !keepsWords || isOneOf(kClosingMarks, before) || isOneOf(kOpeningMarks, after);
}

int kerningBefore(Text line, size_t index, Font& font) {
    return index > 0 ? font.kerning(line[index - 1], line[index]) : 0;
}

/// How many characters of a paragraph go on its first line; at least one, if it has any.
size_t firstLineLength(Text paragraph, Font& font, int wrapWidth, bool keepsWords) {
    size_t lastBreak = 0;
    int width = 0;
    // Without a positive wrap width the loop does not run and the paragraph stays whole.
    for (size_t i = 0; i < paragraph.size() && wrapWidth > 0; ++i) {
        if (i > 0 && canBreakBetween(paragraph[i - 1], paragraph[i], keepsWords)) lastBreak = i;
        width += kerningBefore(paragraph, i, font) + font.advance(paragraph[i]);
        // Spaces may hang over the edge. If no break was found, the word is cut here: at 10 pixels
        // a letter and a wrap of 30, the fourth letter overflows and three stay.
        if (width > wrapWidth && i > 0 && paragraph[i] != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

std::vector<Text> wrapped(Text paragraph, Font& font, int wrapWidth, bool keepsWords) {
    std::vector<Text> lines;
    // The body runs once even for an empty paragraph, so a blank line keeps its height.
    do {
        const Text line = paragraph.substr(0, firstLineLength(paragraph, font, wrapWidth, keepsWords));
        paragraph.remove_prefix(line.size());
        // Spaces at a wrap are dropped, but those that end the paragraph stay and count in its
        // width.
        lines.push_back(paragraph.empty() ? line : line.substr(0, line.find_last_not_of(U' ') + 1));
    } while (!paragraph.empty());
    return lines;
}

/// The width of the longest piece that has no break inside; a narrower wrap would cut it.
int longestUnbroken(Text paragraph, Font& font, bool keepsWords) {
    int longest = 0, width = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && canBreakBetween(paragraph[i - 1], paragraph[i], keepsWords)) width = 0;
        if (paragraph[i] != U' ') width += kerningBefore(paragraph, i, font) + font.advance(paragraph[i]);
        longest = std::max(longest, width);
    }
    return longest;
}

/// Wraps as narrowly as the same number of lines allows, so that no word or "吗？" is left alone on the last line.
void appendWrapped(Text paragraph, Font& font, int wrapWidth, std::vector<Text>& lines) {
    const bool keepsWords = isSpacedJapanese(paragraph);
    std::vector<Text> best = wrapped(paragraph, font, wrapWidth, keepsWords);
    // Starting from the longest unbroken piece keeps the search from cutting words to get
    // narrower. If that piece is already as wide as the wrap, there is nothing to search.
    int narrowest = std::max(longestUnbroken(paragraph, font, keepsWords), 1), widest = wrapWidth - 1;
    while (best.size() > 1 && narrowest <= widest) {
        // Bisection: from 40 to 99 it tries 69 first. Too many lines raise the lower bound;
        // otherwise the result is kept and a narrower one is tried.
        const int width = (narrowest + widest) / 2;
        std::vector<Text> narrower = wrapped(paragraph, font, width, keepsWords);
        if (narrower.size() > best.size()) {
            narrowest = width + 1;
        } else {
            best = std::move(narrower);
            widest = width - 1;
        }
    }
    lines.insert(lines.end(), best.begin(), best.end());
}

std::vector<Text> linesOf(Text text, Font& font, int wrapWidth) {
    std::vector<Text> lines;
    // The start may equal the size, so a final line feed adds an empty line, while empty text has
    // no lines.
    for (size_t start = 0; start <= text.size() && !text.empty();) {
        const Text paragraph = text.substr(start, text.find(U'\n', start) - start);
        appendWrapped(paragraph, font, wrapWidth, lines);
        start += paragraph.size() + 1;
    }
    return lines;
}

int widthOf(Text line, Font& font) {
    int width = 0;
    for (size_t i = 0; i < line.size(); ++i) width += kerningBefore(line, i, font) + font.advance(line[i]);
    return width;
}

}  // namespace

TextLayout TextLayout::of(std::string_view utf8, Font& font, int wrapWidth, float alignment) {
    const std::u32string text = decodeUtf8(utf8);
    const std::vector<Text> lines = linesOf(text, font, wrapWidth);
    TextLayout layout;
    for (Text line : lines) layout.width = std::max(layout.width, widthOf(line, font));
    for (Text line : lines) {
        // Alignment is within the longest line, not the wrap width: a line of 60 in a layout of
        // 100 starts at 20 when centred.
        int penX = (layout.width - widthOf(line, font)) * alignment;
        for (size_t i = 0; i < line.size(); ++i) {
            penX += kerningBefore(line, i, font);
            // While lines are being added, the height so far is the top of the current one.
            layout.letters.push_back({line[i], penX, layout.height});
            penX += font.advance(line[i]);
        }
        layout.height += font.lineHeight();
    }
    return layout;
}

}  // namespace engine

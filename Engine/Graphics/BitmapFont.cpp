/*
 * Parses a text description into glyph measures by character, and loads the picture they lie on.
 * `get` shares a font for as long as somebody holds it, `read` fills a new one and refuses an
 * incomplete description, and `glyph` answers lookups from then on.
 */
#include "Engine/Graphics/BitmapFont.h"

#include <charconv>

#include "Engine/Base/Log.h"
#include "Engine/Storage/Files.h"

namespace engine {
namespace {

/// A line of the file: a word, then `key=value` pairs.
struct Line {
    std::string_view text;

    // The added space keeps "char" from matching a "chars" line.
    bool is(const std::string& word) const { return text.starts_with(word + ' '); }

    std::string_view after(const std::string& key) const {
        // The space and the equals sign around the key keep "x" from matching inside "xoffset=".
        // Skipping both takes the 2: in "char id=65 x=12 y=3", the key "x" gives "12 y=3".
        const size_t at = text.find(' ' + key + '=');
        return at == text.npos ? std::string_view() : text.substr(at + key.size() + 2);
    }

    int number(const std::string& key) const {
        const std::string_view rest = after(key);
        int value = 0;
        // Stops at the first character that is no digit; a missing key leaves 0.
        std::from_chars(rest.data(), rest.data() + rest.size(), value);
        return value;
    }

    int pixels(const std::string& key) const { return std::clamp(number(key), -Image::kMaxSide, Image::kMaxSide); }

    std::string quoted(const std::string& key) const {
        const std::string_view rest = after(key);
        return rest.starts_with('"') ? std::string(rest.substr(1, rest.find('"', 1) - 1)) : std::string();
    }
};

std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    for (size_t start = 0; start < text.size(); start += lines.back().text.size() + 1) {
        // Without a further newline the count is huge, and `substr` cuts it to the end of the
        // text.
        lines.push_back({text.substr(start, text.find('\n', start) - start)});
    }
    return lines;
}

BitmapFont::Glyph glyphOf(const Line& line) {
    return {Rect(line.pixels("x"), line.pixels("y"), line.pixels("width"), line.pixels("height")),
            Vec2(line.pixels("xoffset"), line.pixels("yoffset")), line.pixels("xadvance")};
}

}  // namespace

std::shared_ptr<BitmapFont> BitmapFont::get(const std::string& file) {
    // Holds the fonts weakly, so one that nobody uses is freed and read again when next asked for.
    static auto& fonts = *new std::unordered_map<std::string, std::weak_ptr<BitmapFont>>;
    if (auto font = fonts[file].lock()) return font;
    auto font = std::make_shared<BitmapFont>();
    if (!font->read(file)) return nullptr;
    fonts[file] = font;
    return font;
}

bool BitmapFont::read(const std::string& file) {
    const auto text = files::read(file);
    if (!text) return false;
    file_ = file;
    std::string page;
    int promisedGlyphs = 0;
    for (const Line& line : linesOf(*text)) {
        if (line.is("common")) lineHeight_ = line.pixels("lineHeight");
        if (line.is("page")) page = line.quoted("file");
        if (line.is("chars")) promisedGlyphs = line.number("count");
        if (line.is("char")) glyphs_[line.number("id")] = glyphOf(line);
    }
    // Fewer glyphs than the "chars" line promises means a file cut short; at least one is needed
    // whatever it says.
    if (lineHeight_ <= 0 || page.empty() || std::ssize(glyphs_) < std::max(promisedGlyphs, 1)) {
        log::error("damaged bitmap font: %s", file.c_str());
        return false;
    }
    texture_ = Texture::load(files::folderOf(file) + page);
    return texture_ != nullptr;
}

const BitmapFont::Glyph& BitmapFont::glyph(char32_t character) {
    // A missing character gets an empty glyph with no advance, which stays in the map, so each is
    // logged once per font.
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew) log::error("%s lacks the character U+%04X", file_.c_str(), unsigned{character});
    return entry->second;
}

}  // namespace engine

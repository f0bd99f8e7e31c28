/*
 * Finds a face for each character, first in the font itself and then in the fallback, and
 * remembers the result in glyphs_, through which advances, kerning and shapes are all answered.
 * The fonts are shared by file and size and are kept for the whole run.
 */
#include "Engine/Graphics/TrueTypeFont.h"

#include "Engine/Base/Log.h"
#include "Engine/Storage/Files.h"

namespace engine {
namespace {

constexpr const char* kDefaultFont = "Fonts/Default.ttf";
constexpr const char* kFallbackFont = "Fonts/Fallback.ttf";
constexpr int kLargestPixelSize = 600;

bool isFontFile(const std::string& name) {
    return name.ends_with(".ttf") || name.ends_with(".TTF");
}

std::unique_ptr<FontFace> openFace(const std::string& file, int pixelSize) {
    const std::string path = files::fullPath(file);
    std::unique_ptr<FontFace> face = path.empty() ? nullptr : FontFace::open(path, pixelSize);
    if (!face) log::error("missing or damaged font: %s", file.c_str());
    return face;
}

}  // namespace

std::shared_ptr<TrueTypeFont> TrueTypeFont::get(const std::string& name, int pixelSize) {
    static auto& fonts = *new std::map<std::pair<std::string, int>, std::shared_ptr<TrueTypeFont>>;
    const std::string file = isFontFile(name) ? name : kDefaultFont;
    // Clamped before the lookup, so that sizes 900 and 600 share one entry.
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    std::shared_ptr<TrueTypeFont>& font = fonts[{file, pixelSize}];
    if (font) return font;
    if (auto face = openFace(file, pixelSize))
        return font = std::make_shared<TrueTypeFont>(file, pixelSize, std::move(face));
    // A failed open leaves a null entry, so the next call tries the file again. The default font
    // does not fall back to itself, which ends the recursion.
    return file == kDefaultFont ? nullptr : get(kDefaultFont, pixelSize);
}

TrueTypeFont::TrueTypeFont(std::string file, int pixelSize, std::unique_ptr<FontFace> face)
    : file_(std::move(file)), pixelSize_(pixelSize), face_(std::move(face)) {}

int TrueTypeFont::kerning(char32_t before, char32_t after) {
    const FontFace* face = glyph(before).face;
    // Kerning needs both characters in one face; a pair split between the font and the fallback
    // gets 0.
    return face && face == glyph(after).face ? face->kerning(before, after) : 0;
}

const FontFace::Shape& TrueTypeFont::shape(char32_t character) {
    Glyph& found = glyph(character);
    if (!found.shape) found.shape = found.face ? found.face->shape(character) : FontFace::Shape{};
    return *found.shape;
}

TrueTypeFont::Glyph& TrueTypeFont::glyph(char32_t character) {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    // Only a new character is searched for. One that no face has keeps a null face and an advance
    // of 0, and is logged just once.
    const FontFace* face = isNew ? faceWith(character) : nullptr;
    if (face) entry->second = {face, face->advance(character)};
    return entry->second;
}

const FontFace* TrueTypeFont::faceWith(char32_t character) {
    if (face_->has(character)) return face_.get();
    // The outer optional tells whether opening was tried, the inner pointer whether it worked, so
    // a missing fallback is not opened again for each character.
    if (!fallback_) fallback_ = openFace(kFallbackFont, pixelSize_);
    if (*fallback_ && (*fallback_)->has(character)) return fallback_->get();
    log::error("neither %s nor %s has the character U+%04X", file_.c_str(), kFallbackFont, unsigned{character});
    return nullptr;
}

}  // namespace engine

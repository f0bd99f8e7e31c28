/*
 * Lays text out at once, but makes pixels only when drawing. Setters that affect the layout run
 * `layOut`, which opens the font if needed, measures the text and sets the content size; those for
 * colours and effects just drop the painted picture. Drawing then takes one of two paths: a bitmap
 * font gives a quad for each letter, while TrueType text is painted whole into a texture that
 * labels with the same key share.
 */
#include "Engine/Graphics/Label.h"

#include <unordered_map>

#include "Engine/Base/Format.h"
#include "Engine/Graphics/BitmapFont.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextPainter.h"

namespace engine {
namespace {

/// 0 for left or top, a half for the centre, 1 for right or bottom.
template <class Alignment>
float shareOf(Alignment alignment) {
    // Rests on both enums listing their values in this order, from 0 to 2.
    return static_cast<int>(alignment) / 2.f;
}

// The cap comes before the rounding, so a huge size cannot overflow the integer.
int pixelsOf(float units) {
    return units > 0 ? std::lround(std::min<float>(units * kContentScale, Image::kMaxSide)) : 0;
}

/// Painted texts by all that decides their pixels, so that labels alike share one picture, and a screen can have a
/// text painted while it is built by drawing a label like it where no one sees it. A picture is kept only while a
/// label holds it.
class PaintedTexts {
public:
    template <class Paint>
    Ref<Texture> get(const std::string& key, const Paint& paint) {
        // A new key gets an empty entry here, filled below. An entry whose picture has gone reads
        // as null too, and is painted again.
        if (Texture* found = pictures_[key].get()) return found;
        // This strong reference keeps the picture alive until the caller takes it, as the map
        // holds it weakly.
        Ref<Texture> picture = paint();
        pictures_[key] = picture;
        if (pictures_.size() >= sweepAt_) sweep();
        return picture;
    }

private:
    // Drops the entries whose picture is gone, then lets the map double before the next sweep, so
    // that sweeping stays rare. With 100 entries left the next is due at 200, with 20 left at 64.
    void sweep() {
        std::erase_if(pictures_, [](const auto& entry) { return !entry.second; });
        sweepAt_ = std::max(kFewest, 2 * pictures_.size());
    }

    static constexpr size_t kFewest = 64;
    std::unordered_map<std::string, WeakRef<Texture>> pictures_;
    size_t sweepAt_ = kFewest;
};

PaintedTexts& paintedTexts() {
    // Never deleted, so no destructor takes the map apart while the program exits.
    static auto& texts = *new PaintedTexts;
    return texts;
}

std::string keyOf(Color color) {
    return format("%02x%02x%02x%02x", color.r, color.g, color.b, color.a);
}

}  // namespace

// `layout_` is never null, so the text can be measured before any is set.
Label::Label() : layout_(std::make_unique<TextLayout>()) {
    setAnchor({0.5f, 0.5f});
}

// Defined here because the header only declares `TextLayout`, and `unique_ptr` needs the complete
// type to delete it.
Label::~Label() = default;

Ref<Label> Label::create(const std::string& text, const std::string& font, float fontSize) {
    Ref<Label> label = make<Label>();
    label->setFontSize(fontSize);
    label->setFont(font);
    label->setText(text);
    return label;
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setFont(const std::string& font) {
    if (font == fontName_) return;
    fontName_ = font;
    font_ = nullptr;
    layOut();
}

void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    // A TrueType font is opened for one size in pixels and must be fetched again; a bitmap font
    // has one size and stays.
    if (!isBitmap()) font_ = nullptr;
    layOut();
}

void Label::setBox(Size box) {
    box_ = box;
    layOut();
}

void Label::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    layOut();
}

// Needs no new layout or picture, since this alignment only decides where `draw` puts the text.
void Label::setVerticalAlignment(VerticalAlignment alignment) {
    verticalAlignment_ = alignment;
}

void Label::setTextColor(Color color) {
    textColor_ = color;
    picture_ = nullptr;
}

void Label::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width > 0 ? width : 0;
    picture_ = nullptr;
}

void Label::setShadow(Color color, Vec2 offset, float blur) {
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = blur > 0 ? blur : 0;
    picture_ = nullptr;
}

void Label::copyStyle(const Label& other) {
    fontName_ = other.fontName_;
    fontSize_ = other.fontSize_;
    // May be null when the other label has had no text yet; `layOut` below then opens the font if
    // this label has one.
    font_ = other.font_;
    box_ = other.box_;
    alignment_ = other.alignment_;
    verticalAlignment_ = other.verticalAlignment_;
    setTextColor(other.textColor_);
    setOutline(other.outlineColor_, other.outlineWidth_);
    setShadow(other.shadowColor_, other.shadowOffset_, other.shadowBlur_);
    layOut();
}

bool Label::isBitmap() const {
    return fontName_.ends_with(".fnt");
}

// The font is only opened once there is a text, so the order of the setters costs nothing.
void Label::layOut() {
    if (!font_ && !text_.empty()) {
        font_ = isBitmap() ? std::shared_ptr<Font>(BitmapFont::get(fontName_))
                           : TrueTypeFont::get(fontName_, pixelsOf(fontSize_));
    }
    *layout_ = font_ ? TextLayout::of(text_, *font_, pixelsOf(box_.width), shareOf(alignment_)) : TextLayout();
    picture_ = nullptr;
    const Size text = textSize();
    // The sides are chosen apart: a box of 200 by 0 gives a width of 200 and the height of the
    // text.
    setContentSize({box_.width > 0 ? box_.width : text.width, box_.height > 0 ? box_.height : text.height});
}

Size Label::textSize() const {
    return Size(layout_->width, layout_->height) / kContentScale;
}

void Label::draw(Renderer& renderer, const Affine& transform) {
    // Letters exist only if `layOut` had a font, so past this line `font_` is not null.
    if (layout_->letters.empty()) return;
    const Size size = contentSize(), text = textSize();
    // Node space has y up, so the top is measured down from the content height: with a height of
    // 100, a text of 40 and centring, it lies at 100 - 60 * 0.5 = 70.
    const Vec2 topLeft((size.width - text.width) * shareOf(alignment_),
                       size.height - (size.height - text.height) * shareOf(verticalAlignment_));
    // The layout's own space: pixels, with y down.
    const Affine fromLayout = transform * Affine{1 / kContentScale, 0, 0, -1 / kContentScale, topLeft.x, topLeft.y};
    isBitmap() ? drawBitmapText(renderer, fromLayout) : drawTrueTypeText(renderer, fromLayout);
}

void Label::drawBitmapText(Renderer& renderer, const Affine& transform) {
    // The cast holds because `layOut` picks the class of font by the same `isBitmap`, and a new
    // font name clears `font_`.
    auto& font = static_cast<BitmapFont&>(*font_);
    const Affine toUv{1.f / font.texture()->pixelWidth(), 0, 0, 1.f / font.texture()->pixelHeight(), 0, 0};
    const Color color = textColor_ * displayedColor();
    for (const TextLayout::Letter& letter : layout_->letters) {
        const BitmapFont::Glyph& glyph = font.glyph(letter.character);
        const Rect area(Vec2(letter.penX, letter.lineTop) + glyph.offset, glyph.rect.size);
        renderer.drawQuad({font.texture()}, transform, area, toUv.apply(glyph.rect), color);
    }
}

void Label::drawTrueTypeText(Renderer& renderer, const Affine& transform) {
    if (!picture_) {
        const TextPaint paint{textColor_,
                              outlineColor_,
                              outlineWidth_ * kContentScale,
                              shadowColor_,
                              shadowOffset_ * kContentScale,
                              shadowBlur_ * kContentScale};
        // The layout follows from the text, the font at its size in pixels, the width of the box and the alignment.
        const std::string key = format("%s\n%d %d %d %s %s %a %s %a %a %a\n", fontName_.c_str(), pixelsOf(fontSize_),
                                       pixelsOf(box_.width), static_cast<int>(alignment_), keyOf(paint.fill).c_str(),
                                       keyOf(paint.outline).c_str(), paint.outlineWidth, keyOf(paint.shadow).c_str(),
                                       paint.shadowOffset.x, paint.shadowOffset.y, paint.shadowBlur) +
                                text_;
        picture_ = paintedTexts().get(
            key, [&] { return Texture::create(paintText(*layout_, static_cast<TrueTypeFont&>(*font_), paint)); });
    }
    // Without a picture nothing is drawn, and the next draw tries again.
    if (!picture_) return;
    // The picture is centred on the text, so one that is larger reaches past it equally on
    // opposite sides: 120 pixels over a text of 100 run from -10 to 110.
    const Rect area = Rect::around(textSize().center() * kContentScale, picture_->size() * kContentScale);
    renderer.drawQuad({picture_}, transform, area, {0, 0, 1, 1}, displayedColor());
}

}  // namespace engine

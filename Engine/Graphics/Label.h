// A node that shows UTF-8 text in a TrueType or a bitmap font, anchored at its centre.
// Its content size follows the text at once; the picture is only made when it is drawn.
#pragma once

#include <memory>
#include <string>

#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"

namespace engine {

class Font;
struct TextLayout;

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    Label();
    ~Label() override;

    /// See `setFont`. Never null: a font file that cannot be read is logged, and the default font stands in.
    static Ref<Label> create(const std::string& text, const std::string& font, float fontSize);

    void setText(const std::string& text);
    const std::string& text() const { return text_; }

    /// A ".ttf" file or a ".fnt" bitmap font, which has one size. Any other name is a system font's, for which
    /// "Fonts/Default.ttf" stands. Characters that a TrueType font lacks come from "Fonts/Fallback.ttf".
    void setFont(const std::string& font);
    const std::string& font() const { return fontName_; }
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }

    /// The room that the text itself takes, whatever the box.
    Size textSize() const;
    /// The box that the text is wrapped and aligned in. A side of 0 follows the text.
    void setBox(Size box);
    Size box() const { return box_; }
    void setAlignment(TextAlignment alignment);
    TextAlignment alignment() const { return alignment_; }
    void setVerticalAlignment(VerticalAlignment alignment);

    /// The colour of the letters alone; the node's own colour tints outline and shadow too.
    void setTextColor(Color color);
    /// TrueType only. A width of 0 removes the outline.
    void setOutline(Color color, float width);
    float outlineWidth() const { return outlineWidth_; }
    /// TrueType only. A transparent colour removes the shadow; the blur is how far its edge is spread.
    void setShadow(Color color, Vec2 offset, float blur = 0);
    Vec2 shadowOffset() const { return shadowOffset_; }

    /// Takes over the other label's font, box, alignment, colours and effects.
    void copyStyle(const Label& other);

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    void layOut();
    bool isBitmap() const;
    void drawBitmapText(Renderer& renderer, const Affine& transform);
    void drawTrueTypeText(Renderer& renderer, const Affine& transform);

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    Size box_;
    TextAlignment alignment_ = TextAlignment::Left;
    VerticalAlignment verticalAlignment_ = VerticalAlignment::Top;
    Color textColor_ = kWhite;
    Color outlineColor_ = kBlack;
    float outlineWidth_ = 0;
    Color shadowColor_ = kTransparent;
    Vec2 shadowOffset_;
    float shadowBlur_ = 0;

    std::shared_ptr<Font> font_;
    std::unique_ptr<TextLayout> layout_;
    Ref<Texture> picture_;
};

}  // namespace engine

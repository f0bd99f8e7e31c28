// A number drawn with one picture for each digit. Its origin is at the foot of the digits.
#pragma once

#include "Toolkit/Widgets/KBImageLabelSprite.h"

using MiniGameImageLabelSpriteFileType = KBImageLabelSpriteFileType;
using MiniGameImageLabelSpriteTextAlignment = KBImageLabelSpriteTextAlignment;

class MiniGameImageLabelSprite : public KBImageLabelSprite {
public:
    static engine::Ref<MiniGameImageLabelSprite> node() { return engine::make<MiniGameImageLabelSprite>(); }
    /// An empty label whose digit d is the file `digits` + d + ".png".
    static engine::Ref<MiniGameImageLabelSprite> withDigits(const std::string& digits, Alignment alignment) {
        const auto label = node();
        label->mapDigits(digits);
        label->setAlignment(alignment);
        label->setCascadesColor(true);
        label->setCascadesOpacity(true);
        return label;
    }

    /// Costs nothing while the number stays the same.
    void setNumber(int number) {
        if (std::to_string(number) != getText()) setText(std::to_string(number));
    }

    /// The label becomes as high as its pictures, and keeps its width.
    void setTextWithSpace(std::string text, float space, FileType fileType, Alignment alignment) {
        KBImageLabelSprite::setTextWithSpace(std::move(text), space, fileType, alignment);
        if (childCount() > 0) setContentSize({contentSize().width, children().back()->contentSize().height});
    }
    void setText(const std::string& text) override {
        setTextWithSpace(text, getSpace(), getFileType(), getAlignment());
    }
};

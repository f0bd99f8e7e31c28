/*
 * Draws a string as a row of sprites, one for each mapped character, and lets a numeric label
 * count towards a new value. Every change of the drawn text ends in setTextWithSpace, which
 * discards the old sprites and lays out new ones. Images have to be mapped before the text is set,
 * since mapping redraws nothing. The counting label keeps its value apart from the drawn text,
 * which the tween moves on through displayString.
 */
#include "Toolkit/Widgets/KBImageLabelSprite.h"

#include <cstdlib>

#include "Toolkit/Base/Find.h"

using namespace engine;

namespace {

constexpr int kCountTag = 1;

float startOfText(float width, KBImageLabelSpriteTextAlignment alignment) {
    using enum KBImageLabelSpriteTextAlignment;
    return alignment == Left ? 0 : alignment == Center ? -width / 2 : -width;
}

// Reads the leading number: "12/30" gives 12, while an empty text or one that starts with a letter
// gives 0.
std::int64_t numberIn(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace

void KBImageLabelSprite::mapDigits(const std::string& prefix) {
    for (int digit = 0; digit <= 9; ++digit) {
        mapTextWithImageName(std::to_string(digit), prefix + std::to_string(digit) + ".png");
    }
}

Ref<Node> KBImageLabelSprite::pictureOf(char character) const {
    const auto image = images_.find(std::string(1, character));
    if (image == images_.end()) return nullptr;
    return fileType_ == FileType::File ? Sprite::create(image->second) : Sprite::createFromSheet(image->second);
}

void KBImageLabelSprite::setTextWithSpace(std::string text, float space, FileType fileType, Alignment alignment) {
    text_ = std::move(text);
    space_ = text_.size() < 2 ? 0 : space;
    fileType_ = fileType;
    alignment_ = alignment;

    removeAllChildren();
    float width = 0;
    for (char character : text_) {
        // The sum counts one gap for each picture, the last included: three pictures 20 wide with
        // spacing 2 make 66, so a centred text puts them at x -33, -11 and 11.
        if (const auto picture = pictureOf(character)) width += space + addChild(picture)->contentSize().width;
    }
    for (int index = 0; const auto& picture : children()) {
        picture->setAnchor(pictureAnchor_);
        picture->setPosition(startOfText(width, alignment) + index++ * (space + picture->contentSize().width), 0);
    }
}

Ref<KBImageLabelSpriteFormated> KBImageLabelSpriteFormated::create(FileType fileType, Alignment alignment,
                                                                   unsigned maxLength, unsigned remainder) {
    auto label = make<KBImageLabelSpriteFormated>();
    label->setFileType(fileType);
    label->setAlignment(alignment);
    label->setMaxLength(maxLength);
    label->setRemainder(remainder);
    return label;
}

void KBImageLabelSpriteFormated::setText(const std::string& text, float seconds) {
    if (text == value_) return;
    // Built before value_ is replaced, because the count starts from the previous value, not from
    // the digits on show.
    const KBImageLabelSpriteFromTo count{seconds, numberIn(value_), numberIn(text)};
    value_ = text;
    // Also for an instant change, which a count that is still running would overwrite.
    stopAction(kCountTag);
    seconds == 0 ? displayString(text) : run(count.action().tagged(kCountTag));
}

void KBImageLabelSpriteFormated::displayString(const std::string& text) {
    // The qualified calls work on the drawn text. The overrides would use value_ instead, and
    // setText would also stop the count that is calling this.
    if (text != KBImageLabelSprite::getText()) KBImageLabelSprite::setText(text);
}

Action KBImageLabelSpriteFromTo::action() const {
    return act::tween(duration, [count = *this](Node& node) -> act::Step {
        return [count, label = kb::expect<KBImageLabelSpriteFormated>(&node)](float progress) {
            // The product is cut towards zero, so a count from 10 to 20 shows 15 at progress 0.55.
            const auto gained = static_cast<std::int64_t>(static_cast<double>(count.to - count.from) * progress);
            if (label) label->displayString(std::to_string(count.from + gained));
        };
    });
}

// Texts drawn with one picture for each character: scores, levels and counters.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Engine/Scene/Node.h"

/// What the image names of a label are.
enum class KBImageLabelSpriteFileType { File, SpriteFrame };
/// Whether the text starts at, is centred on or ends at the label's x 0.
enum class KBImageLabelSpriteTextAlignment { Left, Center, Right };

/// Each picture is placed by its own width, so the pictures of one label should be equally wide.
class KBImageLabelSprite : public engine::Node {
public:
    using FileType = KBImageLabelSpriteFileType;
    using Alignment = KBImageLabelSpriteTextAlignment;

    static engine::Ref<KBImageLabelSprite> node() { return engine::make<KBImageLabelSprite>(); }

    /// A character without a picture is left out.
    void mapTextWithImageName(const std::string& character, const std::string& image) { images_[character] = image; }
    /// Maps each digit to prefix + digit + ".png".
    void mapDigits(const std::string& prefix);

    /// Stores all four for `setText`; but a text of fewer than two characters stores the spacing 0.
    void setTextWithSpace(std::string text, float space, FileType fileType, Alignment alignment);
    virtual const std::string& getText() const { return text_; }
    virtual void setText(const std::string& text) { setTextWithSpace(text, space_, fileType_, alignment_); }
    int getImageLabelCount() const { return childCount(); }

    // These take effect with the next text.
    /// The anchor of each picture; the node's own stays as it is.
    void setAnchorPoint(engine::Vec2 anchor) { pictureAnchor_ = anchor; }
    float getSpace() const { return space_; }
    void setSpace(float space) { space_ = space; }
    FileType getFileType() const { return fileType_; }
    void setFileType(FileType fileType) { fileType_ = fileType; }
    Alignment getAlignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { alignment_ = alignment; }

private:
    engine::Ref<Node> pictureOf(char character) const;

    std::map<std::string, std::string> images_;
    engine::Vec2 pictureAnchor_;
    std::string text_;
    float space_ = 0;
    FileType fileType_ = FileType::File;
    Alignment alignment_ = Alignment::Left;
};

/// A label that holds a value, and can count up or down to a new one.
class KBImageLabelSpriteFormated : public KBImageLabelSprite {
public:
    /// The last two are only kept for the caller.
    static engine::Ref<KBImageLabelSpriteFormated> create(FileType fileType, Alignment alignment, unsigned maxLength,
                                                          unsigned remainder);

    /// The value, which during a count is ahead of what is shown.
    const std::string& getText() const override { return value_; }
    void setText(const std::string& text) override { setText(text, 0); }
    void setText(const std::string& text, float seconds);
    /// Shows a text and leaves the value alone.
    void displayString(const std::string& text);

    unsigned getMaxLength() const { return maxLength_; }
    void setMaxLength(unsigned length) { maxLength_ = length; }
    unsigned getRemainder() const { return remainder_; }
    void setRemainder(unsigned remainder) { remainder_ = remainder; }

private:
    std::string value_;
    unsigned maxLength_ = 0;
    unsigned remainder_ = 0;
};

/// A count for a KBImageLabelSpriteFormated to run.
struct KBImageLabelSpriteFromTo {
    float duration;
    std::int64_t from;
    std::int64_t to;

    KBImageLabelSpriteFromTo reverse() const { return {duration, to, from}; }
    engine::Action action() const;
};

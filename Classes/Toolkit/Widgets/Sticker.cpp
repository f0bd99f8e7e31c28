/*
 * Dresses a label in an outline and a shadow and takes on its size. A setter reloads when its
 * value really changes, but without a label that does nothing, so create sets the style first and
 * applies it once through setSprite.
 */
#include "Toolkit/Widgets/Sticker.h"

using namespace engine;

namespace kb {
namespace {

constexpr int kLabelZ = 3;
constexpr float kShadowBlur = 1;

}  // namespace

Ref<Sticker> Sticker::create(Ref<Label> label, float borderWidth, Color borderColor, Size shadowOffset,
                             Color shadowColor) {
    if (!label) return nullptr;
    auto sticker = make<Sticker>();
    sticker->setBorderWidth(borderWidth);
    sticker->setBorderColor(borderColor);
    sticker->setShadowOffset(shadowOffset);
    sticker->setShadowColor(shadowColor);
    sticker->setSprite(label);
    return sticker;
}

void Sticker::setSprite(Ref<Label> label) {
    if (label_ && label_->parent() == this) label_->removeFromParent();
    label_ = std::move(label);
    reload();
}

void Sticker::reload() {
    if (!label_) return;
    label_->setOutline(borderColor_.withAlpha(255), borderWidth_);
    label_->setShadow(shadowColor_, shadowOffset_.at({1, 1}), kShadowBlur);
    setContentSize(label_->contentSize());
    // Moves back by half the shadow's offset, which centres label and shadow together: an offset
    // of (4, -4) shifts the label by (-2, 2).
    label_->setPosition(contentSize().center() - shadowOffset_.center());
    if (!label_->parent()) addChild(label_, kLabelZ);
}

}  // namespace kb

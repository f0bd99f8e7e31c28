/*
 * Builds a single engine node from one record of a layout file. makeNode picks a builder by the
 * record's kind, and the widget builders are stacked: a scrolling view is finished as a panel and
 * a panel as an image, so each layer sets just what it adds. Position, stored size and children
 * are not applied here.
 */
#include "Engine/Layout/Makers.h"

#include "Engine/Base/Log.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Particles.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ListView.h"

namespace engine::layout {
namespace {

using formats::Kind;
using formats::NodeT;
using formats::toColor;

constexpr float kSkeletonScale = 0.5f;
// Also bounds the outline, which is held to the clamped font size.
constexpr float kLargestFont = 500;

Ref<Node> makeSprite(const NodeT& data) {
    auto sprite = Sprite::create();
    if (!data.source.empty()) sprite->setTexture(data.source);
    sprite->setFlippedX(data.flip_x);
    sprite->setFlippedY(data.flip_y);
    if (data.additive) sprite->setBlend(kBlendAdditive);
    return sprite;
}

TextAlignment toAlignment(formats::Align align) {
    if (align == formats::Align::Left) return TextAlignment::Left;
    return align == formats::Align::Right ? TextAlignment::Right : TextAlignment::Center;
}

Ref<Node> makeLabel(const formats::TextT& text) {
    // Sizes of 1 or less, and NaN, become 1, and 800 becomes 500.
    const float size = text.font_size > 1 ? std::min(text.font_size, kLargestFont) : 1;
    auto label = Label::create(text.text, text.font, size);
    label->setAlignment(toAlignment(text.align));
    label->setVerticalAlignment(VerticalAlignment::Center);
    label->setTextColor(toColor(text.color));
    // An outline never exceeds the font size: 30 on a font of 20 is drawn as 20.
    if (text.outline_width > 0) label->setOutline(toColor(text.outline_color), std::min(text.outline_width, size));
    if (text.shadow_color) label->setShadow(toColor(text.shadow_color), formats::toVec2(text.shadow_offset));
    return label;
}

Ref<Node> makeSkeleton(const NodeT& data) {
    auto skeleton = Skeleton::create(data.source, data.atlas, kSkeletonScale);
    // An unknown animation is logged, but the skeleton is still returned, just without it playing.
    if (skeleton && !data.play.empty() && !skeleton->setAnimation(0, data.play, true)) {
        log::error("no animation \"%s\" in %s", data.play.c_str(), data.source.c_str());
    }
    return skeleton;
}

Ref<Node> asImage(const Ref<ImageView>& image, const NodeT& data) {
    image->setEnabled(data.enabled);
    image->setTouchEnabled(data.touch);
    if (data.size) image->setFitsPicture(false);
    if (const float border = data.slices; border > 0) {
        const Size whole = image->contentSize();
        // The border is cut from both sides, and the middle keeps at least 1 unit: a 100 by 30
        // picture with a border of 20 gives 60 by 1, since 30 - 40 is negative. The whole is the
        // widget's size before any stored size is applied.
        const Size middle(std::max(whole.width - 2 * border, 1.f), std::max(whole.height - 2 * border, 1.f));
        image->setSliced(Rect::around(whole.center(), middle));
    }
    return image;
}

Ref<Node> asPanel(const Ref<Panel>& panel, const NodeT& data) {
    panel->setBackgroundColor(toColor(data.background, kTransparent));
    panel->setClips(data.clip);
    return asImage(panel, data);
}

Ref<Node> asView(const Ref<ScrollView>& view, const NodeT& data) {
    if (const auto& scrolling = data.scrolling) {
        view->setDirection(scrolling->horizontal ? ScrollDirection::Horizontal : ScrollDirection::Vertical);
        view->setBounces(scrolling->bounce);
        // The gap has a meaning for lists only; the other views ignore it.
        if (auto* list = dynamic_cast<ListView*>(view.get())) list->setItemGap(scrolling->gap);
    }
    // The inner node lies between the view and its content, so it has to pass opacity and colour
    // on for a fade or tint of the view to reach the items.
    view->inner()->setCascadesOpacity(true);
    view->inner()->setCascadesColor(true);
    return asPanel(view, data);
}

}  // namespace

Ref<Node> makeNode(const NodeT& data) {
    switch (data.kind) {
        case Kind::Sprite:
            return makeSprite(data);
        case Kind::Image:
            return asImage(ImageView::create(data.source), data);
        case Kind::Button:
            return asImage(Button::create(data.source, data.pressed, data.disabled), data);
        case Kind::Text:
            // A text record without its text part still yields a node, so its place in the tree is
            // kept.
            return data.text ? makeLabel(*data.text) : Node::create();
        case Kind::Panel:
            return asPanel(Panel::create(), data);
        case Kind::ScrollView:
            return asView(ScrollView::create(), data);
        case Kind::ListView:
            return asView(ListView::create(), data);
        case Kind::PageView:
            return asView(PageView::create(), data);
        case Kind::Particles:
            return Particles::create(data.source);
        case Kind::Skeleton:
            return makeSkeleton(data);
        default:
            return Node::create();
    }
}

}  // namespace engine::layout

/*
 * Small builders that the screens combine: they load pictures, scale and shift nodes, stack them
 * into one box, and make titles, buttons and drop-downs. The helpers that scale or shift change
 * the node they are given and return that same node, so calls can be nested without making copies.
 */
#include "Coloring/Common/Pieces.h"

#include "AppShell/Utilities/VXLanguages.h"
#include "Coloring/ResourcesLoader.h"

using namespace engine;
using namespace PictorDraw;

namespace PictorDraw {

constexpr Color kTitleShadow(0, 0, 0, 51);
constexpr Color kAdBarGray(128, 128, 128);

Ref<Sprite> picture(const std::string& name, Color tint) {
    const bool isFile = name.find('/') != std::string::npos;
    Ref<Sprite> sprite = isFile ? Sprite::create(name) : Sprite::createFromSheet(name);
    // An empty sprite replaces a missing picture, so callers can use the result without a null
    // check.
    if (!sprite) sprite = Sprite::create();
    sprite->setColor(tint);
    return sprite;
}

Ref<Sprite> stampPicture(int index) {
    return picture(resources().getStampFiles()[index].fileName);
}

Ref<Sprite> backdrop(const std::string& file) {
    const Ref<Sprite> sprite = picture(file);
    fittedToWidth(sprite, windowSize().width)->setPosition(windowSize().center());
    return sprite;
}

Ref<Node> scaled(Ref<Node> node, float scale) {
    node->setScale(scale);
    return node;
}

Ref<Node> fittedToWidth(Ref<Node> node, float width) {
    const float ownWidth = node->contentSize().width;
    // Any scale set before is replaced, as the content size leaves it out: a picture 512 wide gets
    // scale 2 for a width of 1024. An empty picture has width 0 and is left alone.
    return ownWidth > 0 ? scaled(node, width / ownWidth) : node;
}

Ref<Node> shifted(Ref<Node> node, Vec2 offset) {
    node->setPosition(node->position() + offset);
    return node;
}

Ref<Node> stack(Size size, const Nodes& layers) {
    const Ref<Node> box = Node::create();
    box->setContentSize(size);
    box->setAnchor({0.5f, 0.5f});
    // Positions are read as offsets from the centre: in a box of 200 by 100, a layer at (10, 0)
    // ends at (110, 50). The layer itself is moved, so stacking it again would add the offset
    // twice.
    for (const Ref<Node>& layer : layers) box->addChild(shifted(layer, size.center()));
    return box;
}

Ref<Node> stack(const Nodes& layers) {
    // Needs at least one layer.
    return stack(layers.front()->contentSize(), layers);
}

std::string translated(const std::string& key) {
    return VXLanguages::curLanguages()->valueForString(key);
}

Ref<kb::Sticker> outlinedTitle(const std::string& key, const char* font, float size, Color outline, float shadowDrop) {
    return kb::Sticker::create(Label::create(translated(key), font, size), 3_s, outline, {shadowDrop, -shadowDrop},
                               kTitleShadow);
}

Ref<ControlButton> closeButton(std::function<void()> onClick) {
    const auto button = ControlButton::create(picture("draw_gbbtn.png"));
    button->setName("closeButton");
    button->setOnClick(std::move(onClick));
    return button;
}

void pulseForEver(Node* button) {
    // One beat lasts a second. The scales are absolute, so a button that had another scale settles
    // at 1.
    button->run(act::forever(act::sequence(act::scaleTo(0.2f, 1.2f), act::scaleTo(0.8f, 1))));
}

void addAdBar(Node* screen, float height, int zOrder) {
    const Size size = screen->contentSize();
    addAt(screen, ColorLayer::create(kAdBarGray, {size.width, height}), {0, size.height - height}, "adBar", zOrder);
}

void drawUnseen(const Nodes& nodes) {
    const Ref<RenderTexture> nowhere = RenderTexture::create({1, 1});
    // Without a texture nothing is prepared, and the nodes are simply drawn for the first time
    // when shown.
    if (!nowhere) return;
    for (const Ref<Node>& node : nodes) nowhere->capture(node);
}

CPPopLayer* openInDropDown(Node* screen, const Ref<Node>& menu, int zOrder) {
    const Size size = screen->contentSize();
    CPPopLayer* layer = screen->addChild(CPDropDownPopLayer::create(size.width, size.height), zOrder);
    layer->setSubNode(menu);
    layer->show(true);
    return layer;
}

void closeDropDown(Node* menu) {
    // Relies on the menu being a direct child of its pop-up layer; under any other parent, or
    // none, the cast gives null and nothing happens.
    if (auto* layer = dynamic_cast<CPPopLayer*>(menu->parent())) layer->hide(true, true);
}

}  // namespace PictorDraw

StarsBar::StarsBar() {
    setAnchor({0.5f, 0.5f});
    setContentSize({320_s, 80_s});
    addAt(this, picture("ui_xx1.png"), {70_s, 35_s});
    addAt(this, picture("ui_xx2.png"), {143_s, 52_s});
    addAt(this, picture("ui_xx3.png"), {240_s, 27_s});
}

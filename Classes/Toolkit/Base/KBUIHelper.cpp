/*
 * Scales nodes to a target size, draws nodes into a picture, and passes saved pictures to the
 * share sheet. `shareNodes` runs the whole chain: draw, save, then share from the callback of the
 * save. The button helpers move titles onto the button's picture.
 */
#include "Toolkit/Base/KBUIHelper.h"

#include "Engine/Engine.h"
#include "Platform/Facades/QNSharers.h"

using namespace engine;

namespace kb {

void KBUIHelper::fixNodeWithContentMode(Node* node, Size target, ContentMode mode) {
    // An empty side would divide by zero below.
    if (!node || node->contentSize().width == 0 || node->contentSize().height == 0) return;
    const float across = target.width / node->contentSize().width;
    const float up = target.height / node->contentSize().height;
    switch (mode) {
        case ContentMode::Stretch:
            node->setScaleX(across);
            return node->setScaleY(up);
        case ContentMode::AspectFit:
            // Content of 100 by 50 in a target of 200 by 200 gives the ratios 2 and 4: fitting
            // takes 2 and leaves bands, filling takes 4 and overflows sideways.
            return node->setScale(std::min(across, up));
        case ContentMode::AspectFill:
            return node->setScale(std::max(across, up));
    }
}

void KBUIHelper::fixNodeWithContentMode(Node* node, const Node* reference, ContentMode mode) {
    fixNodeWithContentMode(node, reference->contentSize(), mode);
}

void KBUIHelper::fixNodeToFullScreen(Node* node) {
    node->setWorldPosition(windowSize().center());
    node->setPlacedByCorner(false);
    // With the anchor in the middle, the position set above is the node's centre. The node must
    // not be null here.
    node->setAnchor({0.5f, 0.5f});
    fixNodeWithContentMode(node, windowSize(), ContentMode::AspectFill);
}

void KBUIHelper::shareImage(const std::string& path, const Node* anchor) {
    const Vec2 point = anchor ? anchor->toWorld(anchor->contentSize().at({0.5f, 0})) : windowSize().at({0.5f, 0.3f});
    // Scene heights count up from the bottom and the sheet's down from the top: in a window 800
    // high, 240 becomes 560.
    QNSharers::shareImage(path, static_cast<int>(point.x), static_cast<int>(windowSize().height - point.y));
}

void KBUIHelper::shareImage(RenderTexture* picture, Node* anchor) {
    if (!picture) return;
    // The anchor may be gone by the time the picture is saved. The weak reference then gives null,
    // and the sheet points at the window's default spot.
    picture->save("temp.jpg", [anchor = WeakRef(anchor)](const std::string& path) { shareImage(path, anchor.get()); });
}

void KBUIHelper::shareNodes(const std::vector<Node*>& nodes, Size size, Node* anchor) {
    const Ref<RenderTexture> picture = drawNodes(nodes, size, kWhite);
    shareImage(picture.get(), anchor);
}

Ref<RenderTexture> KBUIHelper::drawNodes(const std::vector<Node*>& nodes, Size size, Color background) {
    const Ref<RenderTexture> picture = RenderTexture::create(size);
    if (!picture) return nullptr;
    picture->begin(background);
    for (Node* node : nodes) {
        if (node) picture->capture(node);
    }
    picture->end();
    return picture;
}

void KBUIHelper::fixButtonTitle(Button* button) {
    // Iterates over a copy, since each move changes the button's own list.
    for (const Ref<Node>& child : std::vector(button->children())) button->face()->addChild(child);
}

void KBUIHelper::fixButtonTitleOnNode(Node* node) {
    if (!node) return;
    // Children go first: once a button's children have moved to its picture, this list would no
    // longer lead to buttons nested among them.
    for (const Ref<Node>& child : node->children()) fixButtonTitleOnNode(child);
    if (auto* button = dynamic_cast<Button*>(node)) fixButtonTitle(button);
}

}  // namespace kb

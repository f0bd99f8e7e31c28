/*
 * Draws the subtree between a push and a pop of the renderer's clip, so that nodes drawn later are
 * not cut by this rectangle.
 */
#include "Engine/Graphics/ClippingNode.h"

#include "Engine/Graphics/Renderer.h"

namespace engine {

Ref<ClippingNode> ClippingNode::create(Size size) {
    Ref<ClippingNode> node = make<ClippingNode>();
    node->setContentSize(size);
    return node;
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentTransform) {
    renderer.pushClip(parentTransform * transform(), {{}, contentSize()});
    Node::visit(renderer, parentTransform);
    renderer.popClip();
}

}  // namespace engine

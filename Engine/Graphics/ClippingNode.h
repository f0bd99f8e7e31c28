// A node that shows its subtree only inside its own content rectangle (the upright box around it, when rotated).
#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static Ref<ClippingNode> create(Size size);

    void visit(Renderer& renderer, const Affine& parentTransform) override;
};

}  // namespace engine

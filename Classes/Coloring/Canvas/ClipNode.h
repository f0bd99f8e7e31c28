// Shows its children only inside a rectangle of its parent, which scales with the node.
#pragma once

#include "Engine/Graphics/ClippingNode.h"

class ClipNode : public engine::ClippingNode {
public:
    void setClippingRegion(const engine::Rect& region) {
        setPosition(region.origin);
        setContentSize(region.size);
    }
    engine::Rect getClippingRegion() const { return {position(), contentSize()}; }
    void setClippingScale(float scale) { setScale(scale); }
};

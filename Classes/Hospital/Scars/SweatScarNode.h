// Drops of sweat to wipe away: every child is one.
#pragma once

#include "Hospital/Scars/BaseScarNode.h"

class SweatScarNode : public kb::LayoutBacked<SweatScarNode, BaseScarNode> {
public:
    void initOnTransitionEnd() override;
    /// Lets the first drop in that rectangle of the world dry. Gives the number of drops that are not dry yet.
    int fadePointsInRect(engine::Rect rect);

private:
    std::vector<engine::Ref<Node>> drops_;
    int remaining_ = 0;
};

// Red points that ointment turns green, and that are then rubbed away. Of n points, the red ones are the children with
// the tags 1 to n, and the green ones follow. The delegate hears when all are green, and again when all are gone.
#pragma once

#include "Hospital/Scars/BaseScarNode.h"
#include "Hospital/Scars/Spots.h"

class RedPointsScarNode : public kb::LayoutBacked<RedPointsScarNode, BaseScarNode> {
public:
    enum RedPointsScarState { kRed, kGreen, kDone };

    void initOnTransitionEnd() override;
    /// Treats the point of the present colour that lies at that place in the world.
    void fadePointsInRect(engine::Vec2 point);

    /// The first point that is left to treat; empty when there is none.
    std::string getGuideNodeName() const;
    RedPointsScarState getState() const { return state_; }
    void setState(RedPointsScarState state) { state_ = state; }
    int getTotalCount() const { return totalCount_; }
    void setTotalCount(int count) { totalCount_ = count; }

private:
    void salve(const Node& red);
    void rubAway(Node& green);
    void countDown(RedPointsScarState following);

    RedPointsScarState state_ = kRed;
    int totalCount_ = kUsualTotalCount;
    int remaining_ = 0;
    Spots redPoints_;
    Spots greenPoints_;
};

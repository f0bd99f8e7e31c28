// Needles or splinters to pull out. The child with tag n marks the place of one, and holds its picture "needle<n>".
#pragma once

#include "Hospital/Scars/BaseScarNode.h"
#include "Hospital/Scars/Spots.h"

class NeedleScarNode : public kb::LayoutBacked<NeedleScarNode, BaseScarNode> {
public:
    void initOnTransitionEnd() override;
    /// Pulls the needle at that point of the world; false when there is none.
    bool fadePointsInRect(engine::Vec2 point);
    /// Puts the needle that was pulled last back in.
    void cancel() override;

    /// The picture of the first needle that is still in.
    std::string getGuideNodeName() const;
    int getCurNeedleTagNum() const { return currentNeedle_; }
    int getTotalCount() const { return totalCount_; }
    void setTotalCount(int count) { totalCount_ = count; }
    /// Counted down by whoever disposes of the needles.
    int getUnCompleteCount() const { return unCompleteCount_; }
    void setUnCompleteCount(int count) { unCompleteCount_ = count; }

private:
    Spots needles_;
    int totalCount_ = kUsualTotalCount;
    int unCompleteCount_ = 0;
    int currentNeedle_ = 0;
};

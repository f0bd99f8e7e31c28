/*
 * Hides the picture of a needle when its place is hit, and remembers the tag so that `cancel` can
 * undo that one pull.
 */
#include "Hospital/Scars/NeedleScarNode.h"

#include "Progress/GameDataService.h"

using namespace engine;

KB_REGISTER_READER(NeedleScarNode);

namespace {

std::string needleName(int tag) {
    return format("needle%d", tag);
}

}  // namespace

void NeedleScarNode::initOnTransitionEnd() {
    needles_ = Spots(this, totalCount_);
    unCompleteCount_ = totalCount_;
}

bool NeedleScarNode::fadePointsInRect(Vec2 point) {
    const Node* needle = needles_.takeAt(point);
    if (!needle) return false;
    currentNeedle_ = needle->tag();
    setShown(needleName(currentNeedle_), false);
    progress().setFeateherID(currentNeedle_);
    return true;
}

// Needs a pull before it, and one call for each pull: a second call would list the same needle
// twice.
void NeedleScarNode::cancel() {
    setShown(needleName(currentNeedle_), true);
    needles_.putBack(childByTag(currentNeedle_));
}

std::string NeedleScarNode::getGuideNodeName() const {
    // With all of 3 needles out, the name is "needle4", one past the last.
    return needleName(needles_.allDone() ? totalCount_ + 1 : needles_.next()->tag());
}

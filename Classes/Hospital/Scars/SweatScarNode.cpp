/*
 * Dries one drop for each call, and counts it when its fade has ended.
 */
#include "Hospital/Scars/SweatScarNode.h"

using namespace engine;

KB_REGISTER_READER(SweatScarNode);

namespace {

constexpr float kDryingSeconds = 2;

}  // namespace

void SweatScarNode::initOnTransitionEnd() {
    drops_ = children();
    remaining_ = childCount();
}

int SweatScarNode::fadePointsInRect(Rect rect) {
    const auto drop =
        std::ranges::find_if(drops_, [&](const auto& one) { return rect.contains(one->worldPosition()); });
    if (drop != drops_.end()) {
        (*drop)->run(act::sequence(act::fadeOut(kDryingSeconds), act::call([this] { --remaining_; })));
        // Struck off at once, so no later wipe starts its fade again. The count follows two
        // seconds later: the first hit on 3 drops still returns 3.
        drops_.erase(drop);
    }
    return remaining_;
}

/*
 * Keeps a list of untreated spots in the order of their tags, and takes one out as soon as a tool
 * hits it. Where spots overlap, the lowest tag goes first.
 */
#include "Hospital/Scars/Spots.h"

#include "Toolkit/Base/Screen.h"
#include "Toolkit/Tools/DragToRectTool.h"

using namespace engine;

namespace {

constexpr float kReach = 50;

}  // namespace

Spots::Spots(const Node* parent, int count, int firstTag) {
    for (int tag = firstTag; tag < firstTag + count; ++tag) {
        if (Node* spot = parent->childByTag(tag)) {
            open_.push_back(spot);
        } else {
            // A missing child is logged and left out, so the list can be shorter than `count`.
            log::error("\"%s\" has no child with the tag %d", parent->name().c_str(), tag);
        }
    }
}

Node* Spots::takeAt(Vec2 point) {
    return take([point](Node* spot) { return DragToRectTool::getWorldBoundingBox(spot).contains(point); });
}

Node* Spots::takeNear(Vec2 point) {
    return take([point](Node* spot) { return isNear(*spot, point); });
}

void Spots::putBack(Node* spot) {
    // Inserts by tag, so that `next` still gives the lowest: 2 goes back between 1 and 3. The spot
    // must not be null.
    open_.insert(std::ranges::lower_bound(open_, spot->tag(), {}, &Node::tag), spot);
}

bool Spots::isNear(const Node& spot, Vec2 point) {
    return spot.worldPosition().distanceTo(point) < kReach * sizeScale;
}

Node* Spots::take(const std::function<bool(Node*)>& isHit) {
    const auto found = std::ranges::find_if(open_, isHit);
    if (found == open_.end()) return nullptr;
    Node* spot = *found;
    open_.erase(found);
    return spot;
}

// The places on a patient that one tool has yet to treat, each of them once.
#pragma once

#include <functional>
#include <vector>

#include "Engine/Scene/Node.h"

class Spots {
public:
    Spots() = default;
    /// The children with these tags, in that order.
    Spots(const engine::Node* parent, int count, int firstTag = 1);

    bool allDone() const { return open_.empty(); }
    /// The first that is still to be treated, or null.
    engine::Node* next() const { return open_.empty() ? nullptr : open_.front(); }

    // Each strikes off the first spot that answers to a point of the world, and gives it; null when none does.
    engine::Node* takeAt(engine::Vec2 point);
    engine::Node* takeNear(engine::Vec2 point);
    void putBack(engine::Node* spot);

    /// Whether a tool at that point reaches the spot.
    static bool isNear(const engine::Node& spot, engine::Vec2 point);

private:
    engine::Node* take(const std::function<bool(engine::Node*)>& isHit);

    std::vector<engine::Node*> open_;
};

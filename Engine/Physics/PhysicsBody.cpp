/*
 * Tests shapes against points and each other with Chipmunk's shape functions alone, without its
 * simulation. Both queries go through pieces(), which bakes the node's present placement into
 * world-space shapes and keeps them until the node moves.
 */
#include "Engine/Physics/PhysicsBody.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

cpVect toChipmunk(Vec2 point) {
    return cpv(point.x, point.y);
}

// The cheap test of bounding boxes comes first; it relies on the update in addPiece.
bool overlap(const cpShape* a, const cpShape* b) {
    return cpBBIntersects(cpShapeGetBB(a), cpShapeGetBB(b)) && cpShapesCollide(a, b).count > 0;
}

}  // namespace

PhysicsBody::PhysicsBody(Node* node, BodyShape shape) : node_(node), shape_(std::move(shape)) {}

bool PhysicsBody::contains(Vec2 worldPoint) {
    return isPresent() && std::ranges::any_of(pieces(), [&](const Piece& piece) {
               // The query gives a signed distance, negative inside, so a point on the edge counts
               // as contained.
               return cpShapePointQuery(piece.get(), toChipmunk(worldPoint), nullptr) <= 0;
           });
}

bool PhysicsBody::touches(PhysicsBody& other) {
    if (!(categoryMask_ & other.contactMask_) || !(other.categoryMask_ & contactMask_)) return false;
    if (!isPresent() || !other.isPresent()) return false;
    const std::vector<Piece>& theirs = other.pieces();
    return std::ranges::any_of(pieces(), [&](const Piece& mine) {
        return std::ranges::any_of(theirs, [&](const Piece& piece) { return overlap(mine.get(), piece.get()); });
    });
}

// Chipmunk's bodies are rigid, while a node may be scaled or flipped; so a moved shape is made anew where it lies.
const std::vector<PhysicsBody::Piece>& PhysicsBody::pieces() {
    const Affine placement = node_->worldTransform() * Affine::translation(node_->contentSize().at(shape_.anchor));
    // While the placement is the same byte for byte, the pieces are reused.
    if (!pieces_.empty() && std::memcmp(&placement, &placement_, sizeof placement) == 0) return pieces_;
    placement_ = placement;
    pieces_.clear();

    // The root of the area factor, because a circle has to stay a circle: scales of 2 and 8 give
    // 4. The absolute value allows for flipped nodes.
    const float scale = std::sqrt(std::abs(placement.a * placement.d - placement.b * placement.c));
    // A node flattened to zero has no pieces and so touches nothing.
    if (!(scale > 0)) return pieces_;
    for (const BodyShape::Circle& circle : shape_.circles) {
        addPiece(cpCircleShapeNew(nullptr, circle.radius * scale, toChipmunk(placement.apply(circle.center))));
    }
    for (const BodyShape::Polygon& polygon : shape_.polygons) {
        std::vector<cpVect> corners;
        for (Vec2 corner : polygon) corners.push_back(toChipmunk(placement.apply(corner)));
        // Chipmunk builds the convex hull itself, so the reversed corner order of a flipped node
        // does no harm.
        addPiece(cpPolyShapeNew(nullptr, static_cast<int>(corners.size()), corners.data(), cpTransformIdentity, 0));
    }
    return pieces_;
}

void PhysicsBody::addPiece(cpShape* piece) {
    cpShapeUpdate(piece, cpTransformIdentity);
    pieces_.emplace_back(piece, cpShapeFree);
}

}  // namespace engine

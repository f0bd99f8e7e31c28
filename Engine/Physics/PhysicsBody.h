// A shape that follows a node wherever it is moved, turned or scaled, and hears when it begins to touch another.
// Bodies never push each other and there is no gravity; only a velocity or a joint moves a node.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Physics/BodyShape.h"
#include "Engine/Scene/Node.h"

struct cpShape;

namespace engine {

class PhysicsBody : public RefCounted {
public:
    static constexpr std::uint32_t kAllBits = ~0u;
    using ContactHandler = std::function<void(PhysicsBody& other)>;

    /// Made by `PhysicsWorld::addBody`.
    PhysicsBody(Node* node, BodyShape shape);

    /// Null once the node is gone; never null during a contact handler.
    Node* node() const { return node_.get(); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// Two bodies touch only when each one's category has a bit of the other's contact mask.
    /// At first a body is of every category and its contact mask is empty.
    void setCategoryMask(std::uint32_t mask) { categoryMask_ = mask; }
    void setContactMask(std::uint32_t mask) { contactMask_ = mask; }
    /// Called once each time that another body begins to touch this one. It may change masks, handlers and nodes.
    void setContactHandler(ContactHandler handler) { contactHandler_ = std::move(handler); }

    /// In world units a second.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }

    bool contains(Vec2 worldPoint);
    /// Whether the masks agree and the shapes overlap.
    bool touches(PhysicsBody& other);

private:
    friend class PhysicsWorld;
    using Piece = std::unique_ptr<cpShape, void (*)(cpShape*)>;

    bool isPresent() const { return node_ && node_->isRunning(); }
    /// The shape's pieces, in world space.
    const std::vector<Piece>& pieces();
    void addPiece(cpShape* piece);

    WeakRef<Node> node_;
    BodyShape shape_;
    std::vector<Piece> pieces_;
    Affine placement_;
    Vec2 velocity_;
    int tag_ = 0;
    std::uint32_t categoryMask_ = kAllBits;
    std::uint32_t contactMask_ = 0;
    ContactHandler contactHandler_;
};

}  // namespace engine

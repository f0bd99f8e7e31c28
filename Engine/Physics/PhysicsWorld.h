// The bodies of one scene, and a scene that steps them every frame.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Scene/Scene.h"

namespace engine {

class PhysicsWorld {
public:
    /// Gives a node a body in place of an earlier one. It lasts as long as the node, and counts while that runs.
    PhysicsBody* addBody(Node* node, BodyShape shape = {});
    /// Null for a node without one.
    PhysicsBody* bodyOf(const Node* node) const;
    std::vector<PhysicsBody*> bodiesAt(Vec2 worldPoint) const;

    /// Pins two bodies together at a point: from now on `follower` is pulled after `anchor`, at no more than the given
    /// acceleration (the joint's greatest force over the body's mass). The joint ends when either node stops running.
    void addPinJoint(PhysicsBody* anchor, PhysicsBody* follower, Vec2 worldPoint, float maxAcceleration);

    void step(float seconds);

private:
    struct PinJoint {
        Ref<PhysicsBody> anchor;
        Ref<PhysicsBody> follower;
        Vec2 onAnchor;
        Vec2 onFollower;
        float maxAcceleration;
    };
    using Pair = std::pair<const PhysicsBody*, const PhysicsBody*>;

    void removeBodies(const std::function<bool(const PhysicsBody&)>& unwanted);
    void pull(const PinJoint& joint, float seconds);
    void updateContact(PhysicsBody& a, PhysicsBody& b);

    std::vector<Ref<PhysicsBody>> bodies_;
    std::vector<PinJoint> joints_;
    std::set<Pair> touching_;
};

class PhysicsScene : public Scene {
public:
    static Ref<PhysicsScene> create() { return make<PhysicsScene>(); }
    PhysicsScene() { scheduleUpdate(); }

    PhysicsWorld& world() { return world_; }
    void update(float seconds) override { world_.step(seconds); }

private:
    PhysicsWorld world_;
};

}  // namespace engine

/*
 * Moves bodies by their velocities, drags pinned followers after their anchors and reports when
 * two bodies begin to touch. A step first drops bodies whose node is gone and joints that have
 * ended, then lets the joints change velocities, moves the bodies and compares pairs at their new
 * places. The set of touching pairs carries over between steps, so a lasting contact is reported
 * once.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {
namespace {

// A joint aims to close its gap at this many times the gap a second: brisk, yet with no swing worth seeing.
constexpr float kJointStiffness = 10;

}  // namespace

PhysicsBody* PhysicsWorld::addBody(Node* node, BodyShape shape) {
    removeBodies([&](const PhysicsBody& body) { return body.node() == node; });
    return bodies_.emplace_back(make<PhysicsBody>(node, std::move(shape)));
}

PhysicsBody* PhysicsWorld::bodyOf(const Node* node) const {
    const auto found = std::ranges::find_if(bodies_, [&](const auto& body) { return body->node() == node; });
    // A body whose node is gone has a null node too, so without the check a null argument could
    // find it.
    return node && found != bodies_.end() ? found->get() : nullptr;
}

std::vector<PhysicsBody*> PhysicsWorld::bodiesAt(Vec2 worldPoint) const {
    std::vector<PhysicsBody*> found;
    for (PhysicsBody* body : bodies_) {
        if (body->contains(worldPoint)) found.push_back(body);
    }
    return found;
}

void PhysicsWorld::addPinJoint(PhysicsBody* anchor, PhysicsBody* follower, Vec2 worldPoint, float maxAcceleration) {
    if (!anchor->node() || !follower->node()) return;
    // The point is kept in each node's own space, so both pins move and turn with their nodes.
    joints_.push_back({anchor, follower, anchor->node()->toLocal(worldPoint), follower->node()->toLocal(worldPoint),
                       maxAcceleration});
}

void PhysicsWorld::step(float seconds) {
    removeBodies([](const PhysicsBody& body) { return !body.node(); });
    std::erase_if(joints_,
                  [](const PinJoint& joint) { return !joint.anchor->isPresent() || !joint.follower->isPresent(); });
    for (const PinJoint& joint : joints_) pull(joint, seconds);
    for (PhysicsBody* body : bodies_) {
        if (!body->isPresent() || body->velocity() == Vec2()) continue;
        body->node()->setWorldPosition(body->node()->worldPosition() + body->velocity() * seconds);
    }

    const std::vector<Ref<PhysicsBody>> bodies = bodies_;  // A handler may add and replace bodies.
    for (size_t second = 1; second < bodies.size(); ++second) {
        for (size_t first = 0; first < second; ++first) updateContact(*bodies[first], *bodies[second]);
    }
}

void PhysicsWorld::removeBodies(const std::function<bool(const PhysicsBody&)>& unwanted) {
    // The pairs hold plain pointers, so they go while their bodies still exist.
    std::erase_if(touching_, [&](Pair pair) { return unwanted(*pair.first) || unwanted(*pair.second); });
    std::erase_if(bodies_, [&](const Ref<PhysicsBody>& body) {
        if (!unwanted(*body)) return false;
        // Joints or a running step may still hold the body; the empty node tells them that it has
        // left.
        body->node_ = {};
        return true;
    });
}

// Only the follower's velocity changes. A gap 3 units long asks for 30 units a second; with a
// limit of 600 and a step of 1/60 second, the velocity shifts by at most 10 towards that.
void PhysicsWorld::pull(const PinJoint& joint, float seconds) {
    const Vec2 gap = joint.anchor->node()->toWorld(joint.onAnchor) - joint.follower->node()->toWorld(joint.onFollower);
    const Vec2 wanted = gap * kJointStiffness - joint.follower->velocity();
    joint.follower->velocity_ += wanted.normalized() * std::min(wanted.length(), joint.maxAcceleration * seconds);
}

void PhysicsWorld::updateContact(PhysicsBody& a, PhysicsBody& b) {
    if (!a.contactHandler_ && !b.contactHandler_) return;
    if (!a.touches(b)) {
        touching_.erase({&a, &b});
    } else if (touching_.insert({&a, &b}).second) {
        const Ref<Node> keptAlive[] = {a.node(), b.node()};
        // The copy lets a handler replace itself while it runs. The second is called only if the
        // first left both bodies their nodes.
        if (const auto handler = a.contactHandler_) handler(b);
        if (const auto handler = b.contactHandler_; handler && a.node() && b.node()) handler(a);
    }
}

}  // namespace engine

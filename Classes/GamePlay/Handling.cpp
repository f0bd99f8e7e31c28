/*
 * Small helpers that turn touches into callbacks and move nodes within or between parents.
 */
#include "GamePlay/Handling.h"

#include "Engine/Engine.h"

using namespace engine;

namespace handling {

constexpr float kGlideSeconds = 0.3f;
constexpr int kGlideTag = 61;

void listenOn(Node* node, std::function<void()> picked, TouchStep moved, std::function<void()> released) {
    const auto began = [node, picked = std::move(picked)](const Touch& touch) {
        // Returning false leaves a touch outside the node unclaimed, and picked() is not called.
        if (!node->containsWorldPoint(touch.location)) return false;
        picked();
        return true;
    };
    // Serves a cancelled touch as well, so released() also runs when the system breaks a drag off.
    // The check is needed because calling an empty std::function throws.
    const auto ended = [released = std::move(released)](const Touch&) {
        if (released) released();
    };
    node->addTouchListener(
        {.began = began, .moved = std::move(moved), .ended = ended, .cancelled = ended, .swallows = true});
}

void follow(Node* node, const Touch& touch) {
    node->setWorldPosition(node->worldPosition() + touch.delta());
}

void glide(Node* node, Vec2 place, std::function<void()> then) {
    stopGliding(node);
    const Action move = act::moveTo(kGlideSeconds, place);
    // The tag covers the whole sequence, so a glide that is stopped or replaced never calls its
    // then().
    node->run((then ? act::sequence(move, act::call(std::move(then))) : move).tagged(kGlideTag));
}

void stopGliding(Node* node) {
    node->stopAction(kGlideTag);
}

Vec2 placeOf(const Node* target, const Node* node) {
    return node->parent()->toLocal(target->worldPosition());
}

void handOver(Node* node, Node* parent, int zOrder) {
    const Vec2 place = node->worldPosition();
    // Holds a reference while the node has no parent; otherwise the removal could destroy it
    // before it is added again.
    const Ref<Node> kept = node;
    node->removeFromParent(false);
    parent->addChild(node, zOrder)->setWorldPosition(place);
}

Action sound(std::string file) {
    return act::call([file = std::move(file)] { audio::playEffect(file); });
}

}  // namespace handling

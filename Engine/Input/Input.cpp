/*
 * Tracks one touch from its beginning to its end and passes keys and tilt on to listeners. A
 * beginning is offered to the listeners from the top down, and those that accept are kept in
 * claims_ for the moves and the end. Handlers may remove nodes, pause them or cancel the touch, so
 * the loops work on copies and check each listener just before calling it.
 */
#include "Engine/Input/Input.h"

#include "Engine/Input/Listener.h"
#include "Engine/Scene/Director.h"

namespace engine {

Ref<Node> Input::Claim::hearer() const {
    return node && node->isListening() && !listener->removed ? node.get() : nullptr;
}

std::vector<Input::Claim> Input::listenersFromTheTop() {
    std::vector<Claim> listeners;
    const auto collect = [&listeners](Node* root) {
        if (!root) return;
        const auto first = std::ssize(listeners);
        root->walk([&listeners](Node& node) {
            for (const auto& listener : node.listeners_) listeners.push_back({&node, listener});
        });
        // Each root is sorted by itself, so a high order in the scene cannot rise above the
        // overlay. With scene nodes of order 0 and 1 and an overlay node of order 0, the reversed
        // list is overlay, 1, 0.
        std::stable_sort(listeners.begin() + first, listeners.end(), [](const Claim& a, const Claim& b) {
            return a.node->globalZOrder() < b.node->globalZOrder();
        });
    };
    if (!director().isChangingScene()) collect(director().runningScene());
    collect(director().overlay());
    std::reverse(listeners.begin(), listeners.end());
    return listeners;
}

void Input::touchBegan(Vec2 location) {
    touchCancelled();
    touch_ = Touch{location, location, location};
    swallower_ = {};
    const std::vector<Claim> candidates = listenersFromTheTop();
    offerTouch(candidates, false);
    if (!swallower_) offerTouch(candidates, true);
}

void Input::offerTouch(const std::vector<Claim>& candidates, bool allAtOnce) {
    for (const Claim& candidate : candidates) {
        const TouchListener& listener = candidate.listener->touch;
        const Ref<Node> node = candidate.hearer();
        if (!touch_ || !node || !listener.began || listener.allAtOnce != allAtOnce) continue;
        // The listener gets a copy, since it may cancel the touch and so empty touch_ while it
        // runs.
        if (!listener.began(Touch(*touch_))) continue;
        claims_.push_back(candidate);
        if (!listener.swallows) continue;
        swallower_ = node;
        // swallower_ is weak. If the node died before touchBegan tests it, the second pass would
        // run for a swallowed touch.
        director().keepUntilFrameEnds(node);
        return;
    }
}

void Input::touchMoved(Vec2 location) {
    if (!touch_) return;
    touch_->previousLocation = std::exchange(touch_->location, location);
    const Touch touch = *touch_;
    for (const Claim& claim : std::vector(claims_)) {
        const Ref<Node> node = claim.hearer();
        if (node && touch_ && claim.listener->touch.moved) claim.listener->touch.moved(touch);
    }
}

void Input::touchEnded(Vec2 location) {
    if (!touch_) return;
    touch_->previousLocation = std::exchange(touch_->location, location);
    finishTouch(false);
}

void Input::touchCancelled() {
    if (touch_) finishTouch(true);
}

void Input::finishTouch(bool cancelled) {
    // The touch and its claims are taken out first, so a handler that begins a new touch does not
    // mix with this one.
    const Touch touch = *std::exchange(touch_, std::nullopt);
    for (const Claim& claim : std::exchange(claims_, {})) {
        const Ref<Node> node = claim.node.get();
        // hearer() would leave out a paused listener, which must still hear that its touch is
        // cancelled. A removed one hears nothing.
        if (!node || claim.listener->removed) continue;
        const TouchListener& listener = claim.listener->touch;
        const auto& handler = cancelled || !node->isListening() ? listener.cancelled : listener.ended;
        if (handler) handler(touch);
    }
}

void Input::keyReleased(Key key) {
    for (const Claim& candidate : listenersFromTheTop()) {
        const Ref<Node> node = candidate.hearer();
        if (node && candidate.listener->key) candidate.listener->key(key);
    }
}

void Input::tilted(const Tilt& tilt) {
    if (!tiltEnabled_) return;
    for (const Claim& candidate : listenersFromTheTop()) {
        const Ref<Node> node = candidate.hearer();
        if (node && candidate.listener->tilt) candidate.listener->tilt(tilt);
    }
}

}  // namespace engine

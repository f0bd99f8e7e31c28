// Hands the player's input to the nodes' listeners, in reverse draw order: the overlay first, then the running scene.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Base/Ref.h"
#include "Engine/Input/Listeners.h"

namespace engine {

class Node;
struct Listener;

class Input {
public:
    // The finger, in world coordinates. A move or an end without a beginning is ignored.
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();

    void keyReleased(Key key);
    /// Reaches the listeners only while tilt is enabled.
    void tilted(const Tilt& tilt);

    void setTiltEnabled(bool enabled) { tiltEnabled_ = enabled; }

    bool isTouching() const { return touch_.has_value(); }

private:
    /// Tells the tests' finger who claimed a touch, and who would be asked for one. Only the tests define it, so the
    /// game cannot ask.
    friend class InputWitness;

    struct Claim {
        WeakRef<Node> node;
        std::shared_ptr<Listener> listener;

        /// The node, kept alive, if the listener can hear now.
        Ref<Node> hearer() const;
    };

    static std::vector<Claim> listenersFromTheTop();
    void offerTouch(const std::vector<Claim>& candidates, bool allAtOnce);
    void finishTouch(bool cancelled);

    std::optional<Touch> touch_;
    std::vector<Claim> claims_;
    WeakRef<Node> swallower_;
    bool tiltEnabled_ = false;
};

}  // namespace engine

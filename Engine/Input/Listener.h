// One listener as its node keeps it: just one of the kinds is set.
#pragma once

#include "Engine/Input/Listeners.h"
#include "Engine/Scene/Events.h"

namespace engine {

struct Listener {
    TouchListener touch;
    KeyListener key;
    TiltListener tilt;
    Subscription event;
    ListenerId id = 0;
    /// A dispatch under way may still hold a listener that its node has dropped.
    bool removed = false;
};

}  // namespace engine

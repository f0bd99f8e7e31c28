/*
 * Turns on/off switches into listeners of the node, which pass input on to the virtual hooks. Each
 * switch keeps its listener's id, where 0 means off.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Scene/Director.h"

namespace engine {

Ref<Layer> Layer::create() {
    return make<Layer>();
}

Layer::Layer() {
    Node::setContentSize(windowSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner(true);
}

void Layer::switchListener(ListenerId& id, bool enabled, const std::function<ListenerId()>& add) {
    // Switching on twice adds one listener, as the id is no longer 0 the second time.
    if (enabled && id == 0) id = add();
    if (!enabled) removeListener(std::exchange(id, 0));
}

void Layer::setTouchEnabled(bool enabled) {
    switchListener(touchListener_, enabled, [this] {
        // The listeners last as long as the node, so they may hold `this`.
        return addTouchListener({.began = std::bind_front(&Layer::onTouchBegan, this),
                                 .moved = std::bind_front(&Layer::onTouchMoved, this),
                                 .ended = std::bind_front(&Layer::onTouchEnded, this),
                                 .cancelled = std::bind_front(&Layer::onTouchCancelled, this),
                                 .swallows = swallows_});
    });
}

void Layer::setSwallowsTouches(bool swallows) {
    swallows_ = swallows;
    // Changes a listener that is already on; for one that is off, `swallows_` holds the choice
    // until touches are enabled.
    Node::setSwallowsTouches(touchListener_, swallows);
}

void Layer::setKeypadEnabled(bool enabled) {
    switchListener(keyListener_, enabled, [this] { return addKeyListener([this](Key key) { onKeyReleased(key); }); });
}

void Layer::setTiltEnabled(bool enabled) {
    director().input().setTiltEnabled(enabled);
    switchListener(tiltListener_, enabled, [this] { return addTiltListener(std::bind_front(&Layer::onTilt, this)); });
}

}  // namespace engine

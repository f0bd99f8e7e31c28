// A window-sized node, placed by its corner but scaled and turned about its centre, with switches for input.
#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Ref<Layer> create();
    Layer();

    /// While on, the touch hooks hear every touch that reaches the layer, wherever it falls.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener_ != 0; }
    /// Whether the touches that `onTouchBegan` claims are kept from what lies below. On at first.
    void setSwallowsTouches(bool swallows);
    void setKeypadEnabled(bool enabled);
    /// Also switches the device's tilt on or off.
    void setTiltEnabled(bool enabled);

protected:
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    virtual void onKeyReleased(Key) {}
    virtual void onTilt(const Tilt&) {}

private:
    void switchListener(ListenerId& id, bool enabled, const std::function<ListenerId()>& add);

    ListenerId touchListener_ = 0;
    ListenerId keyListener_ = 0;
    ListenerId tiltListener_ = 0;
    bool swallows_ = true;
};

}  // namespace engine

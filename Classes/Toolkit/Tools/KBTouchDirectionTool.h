// A swipe detector laid over a node. A swipe shorter than 2.5 mm on the glass reports nothing.
#pragma once

#include "Toolkit/Tools/GameTool.h"

class KBTouchDirectionTool : public kb::GameTool {
public:
    /// `None` is a swipe exactly on the border between two directions.
    enum TouchDirection { None = 0, Left = 1, Right = 2, Up = 4, Down = 8 };
    using BeginCallback = std::function<void()>;
    using EndCallback = std::function<void(TouchDirection, KBTouchDirectionTool*)>;

    static engine::Ref<KBTouchDirectionTool> createWithBaseNode(Node* base) {
        return createOver<KBTouchDirectionTool>(base);
    }

    const BeginCallback& getTouchBeginCallback() const { return onBegin_; }
    void setTouchBeginCallback(BeginCallback callback) { onBegin_ = std::move(callback); }
    const EndCallback& getTouchEndCallback() const { return onEnd_; }
    void setTouchEndCallback(EndCallback callback) { onEnd_ = std::move(callback); }

private:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    BeginCallback onBegin_;
    EndCallback onEnd_;
};

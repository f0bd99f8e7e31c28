// A button that follows the finger and reports each step of the drag.
#pragma once

#include "Engine/Widgets/Button.h"

namespace kb {

class KBTouchableButton : public engine::Button {
public:
    /// A cancelled touch reports `Release` and then `Cancel`.
    enum class Event { Down, Move, Release, Cancel };
    using Listener = std::function<void(KBTouchableButton*, Event)>;

    static engine::Ref<KBTouchableButton> create(const std::string& file);
    void addTouchEventListener(Listener listener) { listener_ = std::move(listener); }

private:
    void follow(engine::TouchPhase phase);
    void send(Event event);

    Listener listener_;
};

}  // namespace kb

// Things that go when a tool rests on one of them for long enough. The one that is aimed at trembles.
#pragma once

#include <vector>

#include "Engine/Scene/Node.h"
#include "Toolkit/Tools/Countdown.h"

class HoldToClear {
public:
    /// Whether a thing goes the moment its count reaches 0, or only once the count has dropped below it.
    using Ends = kb::CountdownEnds;

    HoldToClear(float holdSeconds, Ends ends) : holdSeconds_(holdSeconds), ends_(ends) {}

    void add(engine::Node* thing) { things_.push_back(thing); }
    /// Those that are left, in the order they were added.
    const std::vector<engine::Node*>& things() const { return things_; }

    engine::Node* aimed() const { return aimed_; }
    /// Starts the count anew on that thing; null aims at nothing.
    void aim(engine::Node* thing);
    /// Counts, and gives the thing that this has cleared, if any.
    engine::Node* hold(float seconds);

private:
    bool isOver() const { return kb::hasCountdownEnded(ends_, countdown_); }

    const float holdSeconds_;
    const Ends ends_;
    std::vector<engine::Node*> things_;
    engine::Node* aimed_ = nullptr;
    float countdown_ = 0;
};

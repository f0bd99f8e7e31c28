// Brings a scene's guide finger out when the player has done nothing for a while. The scene holds one as a member:
//     idleGuide_.start(find<GameGuideLayer>("GameGuideLayer"), 1, [this] { showMoveGuide(); });
// It calls `interrupt` when a tool is picked, and `arm` when one is let go or a step is done.
#pragma once

#include <functional>

#include "Toolkit/Guides/GameGuideLayer.h"
#include "Toolkit/Tools/Countdown.h"

namespace kb {

/// The countdown runs on the guide layer, so it waits while the scene is covered.
class IdleGuide {
public:
    /// Whether the finger comes at the tick that takes the countdown to 0, or only at the one that takes it below 0.
    using Ends = CountdownEnds;

    /// Sets the guide up and arms it. When the countdown from the delay has ended, all fingers are hidden and
    /// `showGuide` is called, once.
    void start(GameGuideLayer* layer, float idleSeconds, std::function<void()> showGuide, Ends ends = Ends::BelowZero);

    /// Begins the countdown, unless it is running already.
    void arm();
    /// Begins it anew, from another time than the idle delay.
    void armFor(float seconds);
    bool isArmed() const;
    /// Ends the countdown; a finger that is showing stays.
    void disarm();
    /// Ends the countdown and hides all fingers.
    void interrupt();

    GameGuideLayer* layer() const { return layer_.get(); }

private:
    engine::WeakRef<GameGuideLayer> layer_;
    float idleSeconds_ = 0;
    Ends ends_ = Ends::BelowZero;
    std::function<void()> showGuide_;
};

}  // namespace kb

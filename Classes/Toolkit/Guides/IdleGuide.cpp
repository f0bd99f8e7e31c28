/*
 * Counts idle time down on a named timer of the guide layer and calls the scene back when it runs
 * out. The timer itself is the armed state, so no separate flag has to be kept in step. Before
 * start has been given a layer, or once that layer is gone, the calls do nothing.
 */
#include "Toolkit/Guides/IdleGuide.h"

namespace kb {
namespace {

constexpr const char* kTimer = "showGuideUpdate";
/// How often the countdown falls.
constexpr float kTick = 0.02f;

}  // namespace

void IdleGuide::start(GameGuideLayer* layer, float idleSeconds, std::function<void()> showGuide, Ends ends) {
    layer_ = layer;
    idleSeconds_ = idleSeconds;
    ends_ = ends;
    showGuide_ = std::move(showGuide);
    armFor(idleSeconds);
}

void IdleGuide::arm() {
    if (!isArmed()) armFor(idleSeconds_);
}

void IdleGuide::armFor(float seconds) {
    if (!layer_) return;
    disarm();
    // The finger comes at the first tick that ends the countdown.
    layer_->schedule(kTimer, kTick,
                     [layer = layer_.get(), showGuide = showGuide_, ends = ends_, left = seconds](float dt) mutable {
                         left -= dt;
                         if (!hasCountdownEnded(ends, left)) return;
                         // The layer and callback are copied to locals because unscheduling may
                         // destroy this lambda along with its captures.
                         GameGuideLayer* guides = layer;
                         const std::function<void()> show = showGuide;
                         guides->unschedule(kTimer);
                         guides->hideAll();
                         // Called last, with the timer already removed, so the callback can arm
                         // the guide again without having that undone.
                         show();
                     });
}

bool IdleGuide::isArmed() const {
    return layer_ && layer_->isScheduled(kTimer);
}

void IdleGuide::disarm() {
    if (layer_) layer_->unschedule(kTimer);
}

void IdleGuide::interrupt() {
    disarm();
    if (layer_) layer_->hideAll();
}

}  // namespace kb

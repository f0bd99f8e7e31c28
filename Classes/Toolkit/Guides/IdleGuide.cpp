#include "Toolkit/Guides/IdleGuide.h"

namespace kb {
namespace {

constexpr const char* kTimer = "showGuideUpdate";

}  // namespace

void IdleGuide::start(GameGuideLayer* layer, float idleSeconds, std::function<void()> showGuide) {
    layer_ = layer;
    idleSeconds_ = idleSeconds;
    showGuide_ = std::move(showGuide);
    armFor(idleSeconds);
}

void IdleGuide::arm() {
    if (!isArmed()) armFor(idleSeconds_);
}

void IdleGuide::armFor(float seconds) {
    if (!layer_) return;
    disarm();
    layer_->scheduleOnce(kTimer, seconds, [layer = layer_.get(), showGuide = showGuide_] {
        layer->hideAll();
        showGuide();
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

/*
 * Builds the fade as a tween that looks up the slot and reads its alphas at the start. The shared
 * floats link a fade to its reverse: fading out from 0.6 stores 0.6 in `from`, which the reverse
 * takes as its `to`.
 */
#include "Toolkit/Skeleton/SlotFade.h"

#include "Engine/Engine.h"
#include "Engine/Skeleton/Skeleton.h"

using namespace engine;

namespace {

Action slotFade(float seconds, const std::string& slot, std::shared_ptr<float> to, std::shared_ptr<float> from) {
    return act::tween(seconds, [=](Node& node) -> act::Step {
        auto* skeleton = dynamic_cast<Skeleton*>(&node);
        if (!skeleton || !skeleton->hasSlot(slot)) return [](float) {};
        *from = skeleton->slotAlpha(slot);
        return [skeleton, slot, start = *from, end = *to](float progress) {
            skeleton->setSlotAlpha(slot, std::lerp(start, end, progress));
        };
    });
}

}  // namespace

// The base is built first and copies the name and the pointer before the members move them away.
SpineSlotFadeTo::SpineSlotFadeTo(float seconds, std::string slot, std::shared_ptr<float> to,
                                 std::shared_ptr<float> from)
    : Action(slotFade(seconds, slot, to, from)), slot_(std::move(slot)), from_(std::move(from)) {}

// Actions that fade one slot of a skeleton, to an alpha from 0 to 1. On another node or slot they change nothing.
#pragma once

#include <memory>
#include <string>

#include "Engine/Actions/Action.h"

class SpineSlotFadeTo : public engine::Action {
public:
    static SpineSlotFadeTo create(float seconds, float alpha, std::string slot) {
        return {seconds, std::move(slot), std::make_shared<float>(alpha), std::make_shared<float>(1 - alpha)};
    }

    /// The fade back to the alpha that the slot had when this one last started.
    SpineSlotFadeTo reverse() const {
        return {static_cast<float>(duration()), slot_, from_, std::make_shared<float>(1)};
    }

private:
    SpineSlotFadeTo(float seconds, std::string slot, std::shared_ptr<float> to, std::shared_ptr<float> from);

    std::string slot_;
    std::shared_ptr<float> from_;
};

struct SpineSlotFadeIn {
    static SpineSlotFadeTo create(float seconds, const std::string& slot) {
        return SpineSlotFadeTo::create(seconds, 1, slot);
    }
};

struct SpineSlotFadeOut {
    static SpineSlotFadeTo create(float seconds, const std::string& slot) {
        return SpineSlotFadeTo::create(seconds, 0, slot);
    }
};

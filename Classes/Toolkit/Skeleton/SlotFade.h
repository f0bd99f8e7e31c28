// Actions that fade one slot of a skeleton, to an alpha from 0 to 1. On another node or slot they change nothing.
#pragma once

#include <memory>
#include <string>

#include "Engine/Actions/Action.h"

/// A plain fade has no way back; a fade in or out has one.
class SpineSlotFadeTo : public engine::Action {
public:
    static SpineSlotFadeTo create(float seconds, float alpha, std::string slot) {
        return {seconds, std::move(slot), std::make_shared<float>(alpha)};
    }

protected:
    /// `to` is read when the fade starts, and `from` is set then.
    SpineSlotFadeTo(float seconds, std::string slot, std::shared_ptr<float> to,
                    std::shared_ptr<float> from = std::make_shared<float>(1));

    std::string slot_;
    std::shared_ptr<float> from_;
};

class SpineSlotFadeOut;

class SpineSlotFadeIn : public SpineSlotFadeTo {
public:
    static SpineSlotFadeIn create(float seconds, const std::string& slot) {
        return {seconds, slot, std::make_shared<float>(1)};
    }
    /// Fades the slot back out to the alpha that it had when this one last started.
    SpineSlotFadeOut reverse() const;

private:
    friend class SpineSlotFadeOut;
    using SpineSlotFadeTo::SpineSlotFadeTo;
};

class SpineSlotFadeOut : public SpineSlotFadeTo {
public:
    static SpineSlotFadeOut create(float seconds, const std::string& slot) {
        return {seconds, slot, std::make_shared<float>(0)};
    }
    /// Fades the slot back in to the alpha that it had when this one last started.
    SpineSlotFadeIn reverse() const { return {static_cast<float>(duration()), slot_, from_}; }

private:
    friend class SpineSlotFadeIn;
    using SpineSlotFadeTo::SpineSlotFadeTo;
};

inline SpineSlotFadeOut SpineSlotFadeIn::reverse() const {
    return {static_cast<float>(duration()), slot_, from_};
}

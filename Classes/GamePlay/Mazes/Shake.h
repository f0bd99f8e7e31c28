// An action that jitters its node about where it stands, and puts it back when it ends or is stopped by its tag.
#pragma once

#include "Engine/Actions/Action.h"

class Shake {
public:
    static engine::Action create(float seconds, float strengthX, float strengthY);
    static engine::Action create(float seconds, float strength) { return create(seconds, strength, strength); }
};

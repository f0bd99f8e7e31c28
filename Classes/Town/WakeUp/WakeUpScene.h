// The morning routine.
#pragma once

#include "Engine/Engine.h"

class WakeUpScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("WakeUpScene");
        return nullptr;
    }
};

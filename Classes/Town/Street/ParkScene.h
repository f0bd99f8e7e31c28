// The park.
#pragma once

#include "Engine/Engine.h"

class ParkScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("ParkScene");
        return nullptr;
    }
};

// The hover-board race.
#pragma once

#include "Engine/Engine.h"

class ParkourScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("ParkourScene");
        return nullptr;
    }
};

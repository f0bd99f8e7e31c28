// The hospital's map of rooms.
#pragma once

#include "Engine/Engine.h"

class WorkPlaceMapScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("WorkPlaceMapScene");
        return nullptr;
    }
};

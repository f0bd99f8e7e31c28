// The town by night.
#pragma once

#include "Engine/Engine.h"

class MapNightScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("MapNightScene");
        return nullptr;
    }
};

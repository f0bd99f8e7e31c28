// The town map.
#pragma once

#include "Engine/Engine.h"

class MapScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("MapScene");
        return nullptr;
    }
};

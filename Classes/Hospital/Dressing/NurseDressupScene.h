// The nurse's dressing room.
#pragma once

#include "Engine/Engine.h"

class NurseDressupScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("NurseDressupScene");
        return nullptr;
    }
};

// The makeup room.
#pragma once

#include "Engine/Engine.h"

class MakeupScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("MakeupScene");
        return nullptr;
    }
};

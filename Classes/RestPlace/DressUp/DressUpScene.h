// The dress-up room.
#pragma once

#include "Engine/Engine.h"

class DressUpScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("DressUpScene");
        return nullptr;
    }
};

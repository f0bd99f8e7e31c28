// The home in the evening.
#pragma once

#include "Engine/Engine.h"

class HomeScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("HomeScene");
        return nullptr;
    }
};

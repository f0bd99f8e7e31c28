// The man's treatment.
#pragma once

#include "Engine/Engine.h"

class PreCureManScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("PreCureManScene");
        return nullptr;
    }
};

// The old woman's treatment.
#pragma once

#include "Engine/Engine.h"

class PreCureOldWomanScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("PreCureOldWomanScene");
        return nullptr;
    }
};

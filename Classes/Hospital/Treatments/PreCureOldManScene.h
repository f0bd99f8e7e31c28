// The old man's treatment.
#pragma once

#include "Engine/Engine.h"

class PreCureOldManScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("PreCureOldManScene");
        return nullptr;
    }
};

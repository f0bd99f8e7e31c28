// The woman's treatment.
#pragma once

#include "Engine/Engine.h"

class PreCureWomanScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("PreCureWomanScene");
        return nullptr;
    }
};

// The opening that leads from the title into the town.
#pragma once

#include "Engine/Engine.h"

class PreviewScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("PreviewScene");
        return nullptr;
    }
};

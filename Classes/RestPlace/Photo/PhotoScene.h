// The photo studio.
#pragma once

#include "Engine/Engine.h"

class PhotoScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("PhotoScene");
        return nullptr;
    }
};

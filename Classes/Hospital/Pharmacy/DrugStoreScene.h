// The pharmacy.
#pragma once

#include "Engine/Engine.h"

class DrugStoreScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("DrugStoreScene");
        return nullptr;
    }
};

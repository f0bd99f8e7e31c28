// The shopping street.
#pragma once

#include "Engine/Engine.h"

class ShopScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("ShopScene");
        return nullptr;
    }
};

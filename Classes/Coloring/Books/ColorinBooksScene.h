// The shelf of coloring books.
#pragma once

#include "Engine/Engine.h"

class ColorinBooksScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("ColorinBooksScene");
        return nullptr;
    }
};

// The arcade's list of games. It is pushed, and pops itself.
#pragma once

#include "Engine/Engine.h"

class MiniGameMainPage {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("MiniGameMainPage");
        return nullptr;
    }
};

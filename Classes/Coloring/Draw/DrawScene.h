// The doodle board.
#pragma once

#include "Engine/Engine.h"

namespace PictorDraw {

class DrawScene {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("DrawScene");
        return nullptr;
    }
};

}  // namespace PictorDraw

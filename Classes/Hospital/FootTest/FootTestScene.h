// The tickling test that follows each treatment.
#pragma once

#include "AppShell/Scenes/VXIAPScene.h"
#include "Toolkit/Toolkit.h"

class FootTestScene : public kb::LayoutBacked<FootTestScene, VXIAPScene> {
public:
    static engine::Ref<engine::Scene> scene() {
        NOT_BUILT_YET("FootTestScene");
        return kb::sceneAround(create());
    }
};

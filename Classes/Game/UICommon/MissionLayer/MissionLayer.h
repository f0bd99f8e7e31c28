// The title screen's list of story missions.
#pragma once

#include "Engine/Engine.h"

namespace kb {

class MissionLayer : public engine::Layer {
public:
    static engine::Ref<MissionLayer> layerWithCSLoader() {
        NOT_BUILT_YET("MissionLayer");
        return nullptr;
    }
    void initAndOpen() { NOT_BUILT_YET("MissionLayer"); }
};

}  // namespace kb

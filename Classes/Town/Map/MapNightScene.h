// The town asleep: a short pan from the moon down to the houses, which fades into the next morning's map.
#pragma once

#include "Common/Scenes/VXIAPScene.h"
#include "Toolkit/Base/LayoutBacked.h"

class MapNightScene : public kb::LayoutBacked<MapNightScene, VXIAPScene> {
public:
    static constexpr char kLayout[] = "Ccs/Map/MapScene/MapNightScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

private:
    void onEnter() override;
    void onEnterTransitionFinished() override;
};

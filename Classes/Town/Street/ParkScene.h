// The park: the hover-board race, the coloring book and the doodle board, with a target game between each two.
#pragma once

#include "Town/Street/StreetScene.h"

class ParkScene : public kb::LayoutBacked<ParkScene, StreetScene> {
public:
    static constexpr char kLayout[] = "Ccs/Map/ParkScene/ParkScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

    ParkScene();

private:
    const Street& street() const override;
};

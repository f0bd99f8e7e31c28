// The shopping street: the makeup room, a target game and the dress-up room.
#pragma once

#include "Town/Street/StreetScene.h"

class ShopScene : public kb::LayoutBacked<ShopScene, StreetScene> {
public:
    static constexpr char kLayout[] = "Ccs/Map/ShopScene/ShopScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

    ShopScene();

private:
    const Street& street() const override;
};

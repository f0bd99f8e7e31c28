// Before going home, one of the family hangs up the bathrobe and gets dressed again.
#pragma once

#include "Game/Scenes/ChangeClothesScene/ClothesLevel.h"

namespace kb {

class GoHomeChangeClothesScene : public LayoutBacked<GoHomeChangeClothesScene, ClothesLevel> {
public:
    static constexpr char kLayout[] = "Ccs/GoHomeChangeClothesScene.csb";
    static engine::Ref<engine::Scene> scene() { return loadScene(kLayout); }

private:
    const LevelPlan& plan() const override;
    int levelNumber() const override { return story::kGoHomeLevel; }
    Wardrobe wardrobe() const override;
    void DisplayNextButton() override;
};

}  // namespace kb

// On arriving at the spa, one of the family hangs up their clothes and puts on slippers and a bathrobe.
#pragma once

#include "Game/Scenes/ChangeClothesScene/ClothesLevel.h"

namespace kb {

class ChangeClothesScene : public LayoutBacked<ChangeClothesScene, ClothesLevel> {
public:
    static constexpr char kLayout[] = "Ccs/ChangeClothesScene.csb";
    static engine::Ref<engine::Scene> scene() { return loadScene(kLayout); }

private:
    const LevelPlan& plan() const override;
    int levelNumber() const override { return story::kUndressLevel; }
    Wardrobe wardrobe() const override;
    void DisplayNextButton() override;
};

}  // namespace kb

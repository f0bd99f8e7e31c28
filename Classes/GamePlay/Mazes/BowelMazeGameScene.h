// A pill is steered through a winding tummy to the germ at its end.
#pragma once

#include "GamePlay/Mazes/FingerMaze.h"

class BowelMazeGameScene : public kb::LayoutBacked<BowelMazeGameScene, FingerMaze>,
                           public Delegating<BowelMazeGameSceneDelegate> {
public:
    static constexpr char kLayout[] = "Ccs/GamePlay/BowelMazeGameScene.csb";
    static engine::Ref<engine::Scene> scene() { return sceneWithPhysics(kLayout); }

private:
    const Course& course() const override;
    void endReached() override;
};

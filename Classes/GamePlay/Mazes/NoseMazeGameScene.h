// A little cleaner is steered up an elephant's trunk, and turns with each of its four bends.
#pragma once

#include "GamePlay/Mazes/FingerMaze.h"

class NoseMazeGameScene : public kb::LayoutBacked<NoseMazeGameScene, FingerMaze>,
                          public Delegating<NoseMazeGameSceneDelegate> {
public:
    static constexpr char kLayout[] = "Ccs/GamePlay/NoseMazeGameScene.csb";
    static engine::Ref<engine::Scene> scene() { return sceneWithPhysics(kLayout); }

private:
    const Course& course() const override;
    void initPhysicsBody() override;
    void ballMoved() override;
    void endReached() override;

    /// The centres of the bends, from the start on.
    std::vector<engine::Vec2> corners_;
};

/*
 * Supplies the course from which FingerMaze builds this maze, and plays the ending when the ball
 * gets there.
 */
#include "GamePlay/Mazes/BowelMazeGameScene.h"

REGISTER_MINI_SCENE(BowelMazeGameScene);

const FingerMaze::Course& BowelMazeGameScene::course() const {
    // Static, because the caller receives a reference that must outlive the call.
    static constexpr Course kCourse{
        .background = "bg1",
        .bodyFile = "Images/gameplay/game/mqqw/BowelMazeCollision.plist",
        .wallBody = "mqqw_td",
        .ballBody = "mqqw_mq",
        .endBody = "mqqw_bd",
        .lift = 12.5f,
        .grabMargin = 0.1f,
    };
    return kCourse;
}

void BowelMazeGameScene::endReached() {
    celebrate(this, find("bg1"));
    playAnimation("end");
    leaveThenReport(telling(&BowelMazeGameSceneDelegate::BowelMazeComplete));
}

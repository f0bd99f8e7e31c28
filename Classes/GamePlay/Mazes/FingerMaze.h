// What the bowel and the nose maze share: the ball moves with the finger, and goes back when that is lifted.
#pragma once

#include "GamePlay/Mazes/BaseMazeGame.h"

class FingerMaze : public BaseMazeGame {
protected:
    struct Course {
        const char* background;
        const char* bodyFile;
        const char* wallBody;
        const char* ballBody;
        /// Null for a box of the node's size.
        const char* endBody;
        /// How far the ball rises out from under the finger.
        float lift;
        /// How far beside the ball a touch still takes it, as a share of its size.
        float grabMargin;
    };

    FingerMaze() { answerClicks({{"backToMenu", &FingerMaze::showTestMenu}}); }

    virtual const Course& course() const = 0;
    void initPhysicsBody() override;
    virtual void ballMoved() {}
    /// Shows the success and ends the scene.
    virtual void endReached() = 0;

private:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void resetGame() override;
    void gameComplete() override;

    bool held_ = false;
};

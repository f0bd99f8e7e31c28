// The back spa's warm stones: five go from a tray onto their spots, glow for a while, and go back to the tray.
#pragma once

#include <functional>
#include <vector>

#include "Engine/Scene/Node.h"

namespace kb {

class HotStones {
public:
    /// Slides the level's tray in and lets the stones be dragged. The callback runs when the last one is back.
    void offer(engine::Node& level, std::function<void()> whenDone);

private:
    struct Stone {
        engine::Node* node;
        engine::Node* spot;
        engine::Vec2 home;
        /// It has reached the goal of this phase, and takes no touch.
        bool hasArrived = false;
    };

    void stoneCallBack();
    void listenTo(Stone& stone);
    void onMoveStone(Stone& stone, engine::Vec2 step);
    void letGo(Stone& stone);
    void lay(Stone& stone);
    void takeOff(Stone& stone);
    void stoneTiming();
    void stoneBackCallBack();
    void showStoneArrow(int number);
    void stoneFinish();
    void slideTray(float direction);
    void showStones(bool shown);

    engine::Node* level_ = nullptr;
    std::function<void()> whenDone_;
    std::vector<Stone> stones_;
    int placedCount_ = 0;
    bool areReturning_ = false;
};

}  // namespace kb

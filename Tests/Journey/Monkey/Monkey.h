// Handles the game roughly: whatever one finger, the back key and the window can do, at any moment.
#pragma once

#include "Tests/Journey/Monkey/Dice.h"

namespace monkey {

class Monkey {
public:
    explicit Monkey(unsigned seed) : dice_(seed) {}

    /// One event: a whole gesture, a key, a wait... It may begin, and end, with the finger down.
    void act();
    /// Sums up the events played so far and where they left the finger, so that two runs can be told apart.
    unsigned fingerprint() const { return fingerprint_; }

private:
    engine::Vec2 aControl();
    engine::Vec2 aPicture();
    engine::Vec2 anyPlace();
    void putDown(engine::Vec2 point);
    void stroke(engine::Vec2 goal);
    void mostlyLetGo();

    void tapAnywhere();
    void tapControl();
    void tapPicture();
    void doubleTap();
    void tapTwoAtOnce();
    void hold();
    void dragAnywhere();
    void dragToolToTool();
    void dragToolToGoal();
    void dragAlongGuide();
    void scribble();
    void pause();
    void linger();
    void pressBackKey();
    void lean();
    void goAwayAndReturn();
    void switchVideos();
    void draw();

    Dice dice_;
    unsigned fingerprint_ = 0;
};

}  // namespace monkey

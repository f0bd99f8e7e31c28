// Shows what the driver plays in the game's own window, with sound, and writes down what each frame cost.
// The record goes to the file named by KELBRA_FRAME_RECORD, one line a frame; speed_table.py reads it.
#pragma once

#include <fstream>
#include <memory>

#include "Engine/Backend/Window.h"
#include "Engine/Scene/Scene.h"

class FrameMeter {
public:
    /// Make it before anything is drawn.
    FrameMeter();
    ~FrameMeter();

    /// From now on draws only so many frames of each screen's every second, which still loads nearly all its pictures.
    void drawOnly(int framesPerSecond) { framesPerSecond_ = framesPerSecond; }

private:
    void finishFrame();
    void drawAndRecord(bool changesScene);

    std::unique_ptr<engine::Window> window_;
    std::ofstream record_;
    engine::WeakRef<engine::Scene> lastScene_;
    bool wasChanging_ = false;
    long drawCallsBefore_ = 0;
    int framesPerSecond_;
};

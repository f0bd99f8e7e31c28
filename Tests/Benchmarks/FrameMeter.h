// Shows what the driver plays in the game's own window, and writes down what each frame cost.
// The record goes to the file named by KELBRA_FRAME_RECORD, one line a frame; speed_table.py reads it.
#pragma once

#include <fstream>
#include <memory>

#include "Engine/Backend/Window.h"
#include "Engine/Scene/Scene.h"

class FrameMeter {
public:
    /// Takes over the launcher's window.
    FrameMeter();
    ~FrameMeter();

    /// From now on records nothing, and draws only a frame a second and each scene's first: enough to load the
    /// pictures.
    void skim() { skims_ = true; }

private:
    enum class Moment { Play, Transition, Switch };

    void finishFrame();
    void drawAndRecord(Moment moment);

    std::unique_ptr<engine::Window> window_;
    std::ofstream record_;
    engine::WeakRef<engine::Scene> lastScene_;
    bool wasChanging_ = false;
    long drawCallsBefore_ = 0;
    bool skims_ = false;
};

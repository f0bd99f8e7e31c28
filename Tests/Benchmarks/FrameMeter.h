// Shows what the driver plays in the game's own window, and writes down what every frame costs: one line a frame, in
// the file named by KELBRA_FRAME_RECORD, which speed_table.py reads. The line ends with the moment at which the frame
// was shown, on the monotonic clock, so that a profile of the run can be cut into frames.
//
// What the driver draws to see is kept apart: its passes, draw calls and time are written down on their own, and what
// it leaves in the graphics driver is given back before the game goes on, so that no measured frame pays for it.
#pragma once

#include <fstream>
#include <memory>

#include "Engine/Backend/Window.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Driver/Stopwatch.h"

class FrameMeter {
public:
    /// Takes over the launcher's window.
    FrameMeter();
    ~FrameMeter();

    /// From now on measures nothing, and draws just enough to load the pictures.
    void skim() { skims_ = true; }

private:
    enum class Moment { Play, Transition, Switch };

    /// What the driver's sight has cost since the last frame, or the renderer's totals and the time at a moment.
    struct SightCost {
        long passes = 0;
        long drawCalls = 0;
        double milliseconds = 0;
    };

    void finishFrame();
    Moment momentNow() const;
    void measure(const std::string& screen, Moment moment);
    void beginSighting();
    void endSighting();

    std::unique_ptr<engine::Window> window_;
    std::ofstream record_;
    engine::WeakRef<engine::Scene> lastScene_;
    bool wasChanging_ = false;
    long drawCallsBefore_ = 0;
    bool skims_ = false;
    SightCost sight_;
    SightCost atSighting_;
    /// The resident kilobytes when the game last took over from the driver.
    long residentAtHandOver_ = 0;
};

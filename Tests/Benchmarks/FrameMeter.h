// Shows what the driver plays in the game's own window, and writes down what every frame costs: one line a frame, in
// the file named by KELBRA_FRAME_RECORD, which speed_table.py reads. The line ends with the moment at which the frame
// was shown, on the monotonic clock, so that a profile of the run can be cut into frames.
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

    /// From now on measures nothing, and draws just enough to load the pictures.
    void skim() { skims_ = true; }

private:
    enum class Moment { Play, Transition, Switch };

    void finishFrame();
    Moment momentNow() const;
    void measure(const std::string& screen, Moment moment);

    std::unique_ptr<engine::Window> window_;
    std::ofstream record_;
    engine::WeakRef<engine::Scene> lastScene_;
    bool wasChanging_ = false;
    long drawCallsBefore_ = 0;
    bool skims_ = false;
};

// Shows what the driver plays in the game's own window, and writes down what the frames cost: one line a frame, in the
// file named by KELBRA_FRAME_RECORD, which speed_table.py reads.
// Drawing all of a day takes many minutes. So, unless KELBRA_EVERY_FRAME is set, only a sample of a screen's frames is
// measured once it has shown for some seconds. The frame that builds a scene or switches to one always is.
#pragma once

#include <fstream>
#include <map>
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
    bool isInSample(const std::string& screen);
    void measure(const std::string& screen, Moment moment);

    std::unique_ptr<engine::Window> window_;
    std::ofstream record_;
    std::map<std::string, int> framesOfScreen_;
    engine::WeakRef<engine::Scene> lastScene_;
    bool wasChanging_ = false;
    long drawCallsBefore_ = 0;
    bool skims_ = false;
};

// The window and the loop that runs the game in it: input, steps at a fixed 60 Hz, drawing.
// Tests need neither: they step the director, and whatever draws gets an off-screen context by itself.
#pragma once

#include <memory>
#include <string>

namespace engine {

/// What the loop tells the game.
class Application {
public:
    virtual ~Application() = default;

    /// The window exists and the director knows its size. False ends the program.
    virtual bool launch() = 0;
    /// The window was minimised. Nothing is stepped until it is restored.
    virtual void enterBackground() {}
    virtual void enterForeground() {}
};

struct WindowOptions {
    std::string title;
    /// In pixels. A window that would not fit on the screen is made smaller, in the same shape.
    int width = 540;
    int height = 960;
};

class FrameLoop {
public:
    /// Opens the window and launches the application, on the thread that will run the frames.
    /// Null when the launch fails, or when there is no display, which is logged in one line.
    static std::unique_ptr<FrameLoop> start(Application& application, const WindowOptions& options);
    ~FrameLoop();

    /// Waits until a frame is due and runs it. False once the window is closed or the game has asked to end.
    bool runFrame();
    /// Runs frames to the end.
    void run();

private:
    struct State;

    explicit FrameLoop(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace engine

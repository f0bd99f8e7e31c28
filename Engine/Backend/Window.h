// The desktop window: shows the director's view letterboxed, and turns mouse and keys into a finger, the back key
// and tilt.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Base/Geometry.h"

struct SDL_Window;
union SDL_Event;
struct SDL_WindowEvent;
struct SDL_KeyboardEvent;

namespace engine {

class Window {
public:
    /// Null, and logged, when there is no display.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height);
    ~Window();

    Size pixelSize() const;
    bool isClosed() const { return closed_; }
    bool isMinimized() const { return minimized_; }

    /// Hands the director what the player has done since the last call. All motion in it becomes one move.
    void pumpEvents();
    /// Tells the director the tilt; once for each step.
    void reportTilt() const;
    /// Hands the director's view to the driver.
    void drawFrame();
    /// Waits until the driver has drawn it, and puts it on the screen.
    void showFrame();

private:
    explicit Window(SDL_Window* window) : window_(window) {}

    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void press(Vec2 location);
    void release(Vec2 location);
    void reportMove();
    void letGoOfEverything();
    Vec2 toDesign(int x, int y) const;
    float tiltDirection() const;

    SDL_Window* window_;
    std::optional<Vec2> finger_;  // Where the game last heard of it, while it is down.
    Vec2 pointer_;
    bool leftHeld_ = false;
    bool rightHeld_ = false;
    bool minimized_ = false;
    bool closed_ = false;
};

}  // namespace engine

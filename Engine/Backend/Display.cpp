#include "Engine/Backend/Display.h"

#include <SDL.h>
#include <malloc.h>

#include "Engine/Base/Log.h"

namespace engine::display {
namespace {

constexpr float kLargestShareOfScreen = 0.92f;  // Leaves room for a title bar.

SDL_Window* window = nullptr;

/// Left to itself, the allocator learns to serve whole pictures from its heaps, and never gives that memory back.
void returnLargeBlocksAtOnce() {
    constexpr int kLargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

bool startVideo() {
    returnLargeBlocksAtOnce();
    // A Java virtual machine may be around us, with signal handlers of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool createWindow(const std::string& title, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_Window* made = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        flags | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (made && SDL_GL_CreateContext(made)) window = made;
    return window != nullptr;
}

/// Left to itself, SDL tries every driver: some complain aloud, and the last ones make windows that nobody can see.
/// SDL_VIDEODRIVER in the environment still overrules this.
void allowVisibleDriversOnly() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
}

float scaleToFitScreen(int width, int height) {
    SDL_Rect screen;
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") return 1;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return 1;
    if (width <= screen.w && height <= screen.h * kLargestShareOfScreen) return 1;
    return std::min(1.f * screen.w / width, kLargestShareOfScreen * screen.h / height);
}

}  // namespace

SDL_Window* openWindow(const std::string& title, int width, int height) {
    if (window) {
        SDL_SetWindowTitle(window, title.c_str());
        SDL_SetWindowSize(window, width, height);
        SDL_ShowWindow(window);
        return window;
    }
    allowVisibleDriversOnly();
    if (!startVideo()) {
        log::error("there is no display to open the game's window on");
        return nullptr;
    }
    const float scale = scaleToFitScreen(width, height);
    if (!createWindow(title, std::lround(width * scale), std::lround(height * scale), SDL_WINDOW_ALLOW_HIGHDPI)) {
        log::error("cannot open a window with OpenGL ES 2 on this display: %s", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    return window;
}

bool ensureContext() {
    static bool failed = false;
    if (window || failed) return !failed;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    failed = !startVideo() || !createWindow("", 16, 16, SDL_WINDOW_HIDDEN);
    if (failed) log::error("cannot make an off-screen OpenGL ES 2 context: %s", SDL_GetError());
    return !failed;
}

}  // namespace engine::display

// The process's one SDL window with its OpenGL ES 2 context. Both last until the process ends.
#pragma once

#include <string>

struct SDL_Window;

namespace engine::display {

/// Shows the window. Null, with one line in the log, when there is no display to show it on.
SDL_Window* openWindow(const std::string& title, int width, int height);

/// Makes sure of a context, off screen unless a window was opened. A failure is logged once.
bool ensureContext();

}  // namespace engine::display

#include "Engine/Backend/Window.h"

#include <SDL.h>

#include <utility>

#include "Engine/Backend/Display.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Director.h"

namespace engine {
namespace {

constexpr float kFullTilt = 0.6f;

/// The largest box of the design's shape in the middle of the window. The game fills the screen and crops the overflow,
/// but it makes the design of the screen's shape, so at launch the two are one; a window given another shape later
/// shows black bars instead, since cropped to it every screen would lose its top and its foot, and the buttons there.
Rect letterbox(Size window) {
    const Size design = windowSize();
    return Rect::around(window.center(), design * std::min(window.width / design.width, window.height / design.height));
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height) {
    SDL_Window* window = display::openWindow(title, width, height);
    if (!window) return nullptr;
    SDL_StopTextInput();
    return std::unique_ptr<Window>(new Window(window));
}

Window::~Window() {
    SDL_HideWindow(window_);
}

Size Window::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void Window::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    reportMove();
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            break;
        case SDL_MOUSEMOTION:
            pointer_ = toDesign(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) press(toDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) release(toDesign(event.button.x, event.button.y));
            break;
    }
}

void Window::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            [[fallthrough]];
        case SDL_WINDOWEVENT_FOCUS_LOST:
            letGoOfEverything();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            break;
    }
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    if (event.keysym.sym == SDLK_LEFT) leftHeld_ = down;
    if (event.keysym.sym == SDLK_RIGHT) rightHeld_ = down;
    if (down) return;
    // Escape stands for a phone's back key; Backspace and Return come through as themselves.
    static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_ESCAPE, Key::Back}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_RETURN, Key::Return}};
    for (const auto& [code, key] : kKeys) {
        if (event.keysym.sym == code) director().input().keyReleased(key);
    }
}

// Things wait beside the screen to slide in, so a press on the black bars must not reach them.
void Window::press(Vec2 location) {
    if (finger_ || !Rect({}, windowSize()).contains(location)) return;
    finger_ = pointer_ = location;
    director().input().touchBegan(location);
}

void Window::release(Vec2 location) {
    pointer_ = location;
    reportMove();
    if (std::exchange(finger_, std::nullopt)) director().input().touchEnded(location);
}

void Window::reportMove() {
    if (!finger_ || *finger_ == pointer_) return;
    finger_ = pointer_;
    director().input().touchMoved(pointer_);
}

// An end, not a cancellation: much of the game only lets go of what it drags at the end of a touch.
void Window::letGoOfEverything() {
    release(pointer_);
    leftHeld_ = rightHeld_ = false;
}

Vec2 Window::toDesign(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Rect view = letterbox({std::max(width, 1), std::max(height, 1)});
    return (Vec2(x, height - y) - view.origin) * (windowSize().width / view.size.width);
}

float Window::tiltDirection() const {
    if (leftHeld_ || rightHeld_) return rightHeld_ - leftHeld_;
    if (!finger_) return 0;
    return finger_->x < windowSize().width / 2 ? -1 : 1;
}

void Window::reportTilt() const {
    director().input().tilted({.x = kFullTilt * tiltDirection()});
}

void Window::drawFrame() {
    Renderer& renderer = Renderer::instance();
    renderer.beginPass({.viewport = letterbox(pixelSize()), .size = windowSize(), .clear = kBlack});
    director().visit(renderer);
    renderer.endPass();
}

void Window::showFrame() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine

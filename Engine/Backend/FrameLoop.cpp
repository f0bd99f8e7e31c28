/*
 * Paces the game: a frame sleeps until the next step is due, takes in window events, tells the
 * application about minimising, then steps the director and draws. The steps share one deadline,
 * nextStep, so their number follows the clock and not the number of frames drawn.
 */
#include "Engine/Backend/FrameLoop.h"

#include <chrono>
#include <thread>

#include "Engine/Backend/Window.h"
#include "Engine/Scene/Director.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
constexpr auto kBackgroundRest = std::chrono::milliseconds(50);
/// A machine that falls further behind than this plays slower, and does not rush to catch up.
constexpr int kMostStepsPerFrame = 4;

}  // namespace

struct FrameLoop::State {
    Application& application;
    std::unique_ptr<Window> window;
    SteadyClock::time_point nextStep = SteadyClock::now();
    bool inBackground = false;

    bool hasEnded() const { return window->isClosed() || director().isQuitting(); }

    void followMinimizing() {
        // Goes on only when the state has changed, so the application hears of each change once.
        if (window->isMinimized() == inBackground) return;
        inBackground = !inBackground;
        inBackground ? application.enterBackground() : application.enterForeground();
    }

    void stepAsDue() {
        const auto now = SteadyClock::now();
        // At 60 Hz a step is 16.7 ms. A frame 40 ms late runs 3 steps and leaves the deadline 10
        // ms ahead; one 100 ms late runs 4.
        for (int steps = 0; steps < kMostStepsPerFrame && nextStep <= now; ++steps, nextStep += kStep) {
            window->reportTilt();
            director().step();
        }
        // Drops whatever lateness the step limit left over, while a deadline still ahead is kept.
        nextStep = std::max(nextStep, now);
    }
};

FrameLoop::FrameLoop(std::unique_ptr<State> state) : state_(std::move(state)) {}
FrameLoop::~FrameLoop() = default;

std::unique_ptr<FrameLoop> FrameLoop::start(Application& application, const WindowOptions& options) {
    std::unique_ptr<Window> window = Window::open(options.title, options.width, options.height);
    if (!window) return nullptr;
    // Both sizes are set before the launch, which may already build scenes from them.
    director().setFrameSize(window->pixelSize());
    director().setDesignSize(window->pixelSize());
    if (!application.launch()) return nullptr;
    return std::unique_ptr<FrameLoop>(new FrameLoop(std::make_unique<State>(application, std::move(window))));
}

bool FrameLoop::runFrame() {
    State& state = *state_;
    // Moving the deadline on also keeps the time spent minimised from being caught up later.
    if (state.inBackground) state.nextStep = SteadyClock::now() + kBackgroundRest;
    std::this_thread::sleep_until(state.nextStep);
    state.window->pumpEvents();
    state.followMinimizing();
    // Asked after the events, which may just have closed or minimised the window.
    if (!state.inBackground && !state.hasEnded()) {
        state.stepAsDue();
        state.window->drawFrame();
        state.window->showFrame();
    }
    return !state.hasEnded();
}

void FrameLoop::run() {
    while (runFrame()) continue;
}

}  // namespace engine

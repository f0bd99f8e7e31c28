/*
 * Watches a playthrough through the frame observer, noting the route through the scenes and how
 * often each registered sight appears.
 */
#include "Tests/Journey/Onlooker.h"

#include "Engine/Graphics/Screenshot.h"
#include "Tests/Driver/Driver.h"

using namespace engine;

namespace driver {
namespace {

// A sight that comes and goes between two glances is missed.
constexpr int kFramesPerGlance = kFramesPerSecond / 2;
constexpr int kFramesPerDrawing = 2 * kFramesPerSecond;
constexpr float kPixelsPerUnit = 0.2f;

}  // namespace

Onlooker::Onlooker() {
    ::setenv("KELBRA_NO_SCREENSHOTS", "1", true);
    setFrameObserver([this] { look(); });
}

Onlooker::~Onlooker() {
    // The observer holds this object's address, so it must not outlive it.
    setFrameObserver(nullptr);
}

void Onlooker::lookOutFor(const std::string& sight, std::function<bool()> isShown) {
    sights_[sight] = {std::move(isShown)};
}

void Onlooker::look() {
    if (scene_.get() != director().runningScene()) {
        scene_ = director().runningScene();
        framesInScene_ = 0;
        route_.push_back(runningSceneName());
    }
    // The count starts at 0, so a new scene is drawn and glanced at in its first frame.
    if (framesInScene_ % kFramesPerDrawing == 0) takeScreenshot(kPixelsPerUnit);
    if (framesInScene_++ % kFramesPerGlance != 0) return;
    for (auto& [name, sight] : sights_) {
        const bool wasShown = std::exchange(sight.wasShown, sight.isShown());
        // Counts appearances, not glances: shown, shown, hidden, shown makes 2.
        sight.times += sight.wasShown && !wasShown;
    }
}

}  // namespace driver

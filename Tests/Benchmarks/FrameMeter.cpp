#include "Tests/Benchmarks/FrameMeter.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Screenshot.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/Stopwatch.h"
#include "Tests/MiniGames/ArcadePlay.h"

using namespace engine;
using namespace driver;

namespace {

constexpr Size kPixels(540, 960);
constexpr int kSkimStride = 20;

/// Costs next to nothing, and has each picture decoded in the frame in which a player's game would do that.
void drawThumbnail() {
    constexpr float kPixelsPerUnit = 0.02f;
    takeScreenshot(kPixelsPerUnit);
}

/// The class of the running scene, or of the layer that a plain scene was made to hold.
std::string screenName() {
    const Node* screen = director().runningScene();
    if (!screen) return "none";
    const auto isPlain = [](const Node& node) { return nameOf(typeid(node)).starts_with("engine::"); };
    const auto& layers = screen->children();
    const auto layer = std::ranges::find_if(layers, [&](const Ref<Node>& child) { return !isPlain(*child); });
    if (isPlain(*screen) && layer != layers.end()) screen = *layer;
    // Most of the arcade's games lie on a backdrop that is added first.
    if (const MiniGameLayer* game = play::arcadeGame()) screen = game;
    const std::string name = nameOf(typeid(*screen));
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

FrameMeter::FrameMeter() {
    window_ = Window::open("Kelbra Town, measured", kPixels.width, kPixels.height);
    if (!window_ || window_->pixelSize() != kPixels) fail("there is no window of the full size");
    if (const char* path = std::getenv("KELBRA_FRAME_RECORD")) record_.open(path);
    setFrameObserver([this] { finishFrame(); });
}

FrameMeter::~FrameMeter() {
    setFrameObserver(nullptr);
}

void FrameMeter::finishFrame() {
    const Moment moment = momentNow();
    if (skims_) {
        if (moment == Moment::Switch || director().frameCount() % kSkimStride == 0) drawThumbnail();
    } else {
        measure(screenName(), moment);
    }
    lastScene_ = director().runningScene();
    wasChanging_ = director().isChangingScene();
    drawCallsBefore_ = Renderer::instance().totalDrawCalls();
    gameStopwatch().reset();
}

FrameMeter::Moment FrameMeter::momentNow() const {
    const bool hasBuiltScene = director().isChangingScene() && !wasChanging_;
    if (hasBuiltScene || lastScene_.get() != director().runningScene()) return Moment::Switch;
    return wasChanging_ ? Moment::Transition : Moment::Play;
}

void FrameMeter::measure(const std::string& screen, Moment moment) {
    Stopwatch& stopwatch = gameStopwatch();
    stopwatch.time([this] { window_->drawFrame(); });
    const Stopwatch::Reading submitted = stopwatch.reading();
    stopwatch.time([this] { window_->showFrame(); });
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    record_ << format("%s\t%d\t%.3f\t%.3f\t%.3f\t%ld\t%ld.%09ld\n", screen.c_str(), static_cast<int>(moment),
                      submitted.wall, submitted.processor, stopwatch.reading().wall,
                      Renderer::instance().totalDrawCalls() - drawCallsBefore_, now.tv_sec, now.tv_nsec);
}

#include "Tests/Benchmarks/FrameMeter.h"

#include "Engine/Graphics/Renderer.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/Stopwatch.h"

using namespace engine;
using namespace driver;

namespace {

constexpr Size kPixels(540, 960);

/// The class of the running scene, or of the layer that a plain scene was made to hold.
std::string screenName() {
    const Node* screen = director().runningScene();
    if (!screen) return "none";
    const auto isPlain = [](const Node& node) { return nameOf(typeid(node)).starts_with("engine::"); };
    const auto& layers = screen->children();
    const auto layer = std::ranges::find_if(layers, [&](const Ref<Node>& child) { return !isPlain(*child); });
    if (isPlain(*screen) && layer != layers.end()) screen = *layer;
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
    const bool isNewScene = lastScene_.get() != director().runningScene();
    const bool isChanging = director().isChangingScene();
    if (!skims_) {
        drawAndRecord(isNewScene ? Moment::Switch : isChanging || wasChanging_ ? Moment::Transition : Moment::Play);
    } else if (isNewScene || director().frameCount() % kFramesPerSecond == 0) {
        window_->drawFrame();
        window_->showFrame();
    }
    lastScene_ = director().runningScene();
    wasChanging_ = isChanging;
    drawCallsBefore_ = Renderer::instance().totalDrawCalls();
    gameStopwatch().reset();
}

void FrameMeter::drawAndRecord(Moment moment) {
    Stopwatch& stopwatch = gameStopwatch();
    stopwatch.time([this] { window_->drawFrame(); });
    const Stopwatch::Reading submitted = stopwatch.reading();
    stopwatch.time([this] { window_->showFrame(); });
    record_ << format("%s\t%d\t%.3f\t%.3f\t%.3f\t%ld\n", screenName().c_str(), static_cast<int>(moment), submitted.wall,
                      submitted.processor, stopwatch.reading().wall,
                      Renderer::instance().totalDrawCalls() - drawCallsBefore_);
}

#include "Tests/Benchmarks/FrameMeter.h"

#include <unistd.h>

#include <cstdio>

#include "Engine/Backend/Gpu.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Screenshot.h"
#include "Tests/Driver/Driver.h"
#include "Tests/MiniGames/ArcadePlay.h"

using namespace engine;
using namespace driver;

namespace {

constexpr Size kPixels(540, 960);
constexpr int kSkimStride = 20;
/// How many passes the graphics driver may keep the memory of, each until it draws again.
constexpr int kDriverPasses = 4;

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

double millisecondsNow() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

long residentKilobytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

/// A heavy look leaves tens of megabytes in the graphics driver, which it frees only once it has drawn again: left so,
/// the next measured frame would hand it all back to the system, page by page, in hundreds of calls. A few empty
/// passes, each waited for, have the driver free it now.
void giveBackWhatTheSightLeft() {
    static const Ref<Texture> speck = Texture::createTarget(1, 1);
    Renderer& renderer = Renderer::instance();
    for (int pass = 0; speck && pass < kDriverPasses; ++pass) {
        renderer.beginPass(RenderTarget::of(speck, Size(1, 1), kTransparent));
        renderer.endPass();
        gpu::finish();
    }
}

}  // namespace

FrameMeter::FrameMeter() {
    window_ = Window::open("Kelbra Town, measured", kPixels.width, kPixels.height);
    if (!window_ || window_->pixelSize() != kPixels) fail("there is no window of the full size");
    if (const char* path = std::getenv("KELBRA_FRAME_RECORD")) record_.open(path);
    setFrameObserver([this] { finishFrame(); });
    sightHooks() = {[this] { beginSighting(); }, [this] { endSighting(); }};
}

FrameMeter::~FrameMeter() {
    sightHooks() = {};
    setFrameObserver(nullptr);
}

void FrameMeter::beginSighting() {
    const Renderer& renderer = Renderer::instance();
    atSighting_ = {renderer.totalPasses(), renderer.totalDrawCalls(), millisecondsNow()};
}

/// What the look drew is waited for, so that the game's next frame does not wait for it.
void FrameMeter::endSighting() {
    gpu::finish();
    const Renderer& renderer = Renderer::instance();
    sight_.passes += renderer.totalPasses() - atSighting_.passes;
    sight_.drawCalls += renderer.totalDrawCalls() - atSighting_.drawCalls;
    giveBackWhatTheSightLeft();
    sight_.milliseconds += millisecondsNow() - atSighting_.milliseconds;
    residentAtHandOver_ = residentKilobytes();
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
    sight_ = {};
    residentAtHandOver_ = residentKilobytes();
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
    // What the game drew in its step and its frame, and the kilobytes that they handed back to the system.
    const long gameDrawCalls = Renderer::instance().totalDrawCalls() - drawCallsBefore_ - sight_.drawCalls;
    const long givenBack = residentAtHandOver_ - residentKilobytes();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    record_ << format("%s\t%d\t%.3f\t%.3f\t%.3f\t%ld\t%ld\t%ld\t%.3f\t%ld\t%ld.%09ld\n", screen.c_str(),
                      static_cast<int>(moment), submitted.wall, submitted.processor, stopwatch.reading().wall,
                      gameDrawCalls, sight_.passes, sight_.drawCalls, sight_.milliseconds, givenBack, now.tv_sec,
                      now.tv_nsec);
}

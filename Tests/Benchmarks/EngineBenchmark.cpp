#include <benchmark/benchmark.h>

#include <chrono>

#include "Engine/Engine.h"
#include "Engine/Graphics/Renderer.h"

using namespace engine;

namespace {

/// Runs a scene of sprites, cut from one sheet, that all move for ever.
void runBusyScene(int spriteCount, int childrenEach) {
    const auto sheet = Texture::create(Image(256, 256, kWhite.withAlpha(200)));
    const auto scene = Scene::create();
    Node* parent = scene;
    for (int i = 0; i < spriteCount; ++i) {
        const bool startsFamily = i % (childrenEach + 1) == 0;
        Node* sprite =
            (startsFamily ? scene.get() : parent)->addChild(Sprite::create(sheet, Rect(i % 16 * 8, 0, 8, 8)));
        if (startsFamily) parent = sprite;
        sprite->setPosition(windowSize().at({Random::fraction(), Random::fraction()}));
        sprite->run(act::forever(act::sequence(act::moveBy(1, {20, 10}), act::moveBy(1, {-20, -10}))));
    }
    director().replaceScene(scene);
    director().step();
}

/// The aim: one or two draw calls, and at most 1 ms a frame for `engine_ms`, the update and the collecting of vertices.
/// The time also holds the driver's work inside the draw call, which for a software renderer is most of it.
void twoThousandMovingSprites(benchmark::State& state) {
    runBusyScene(2000, 0);
    const auto screen = Texture::createTarget(540, 960);
    Renderer& renderer = Renderer::instance();
    std::chrono::duration<double, std::milli> inEngine{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        director().step();
        renderer.beginPass(RenderTarget::of(screen, windowSize(), kBlack));
        director().visit(renderer);
        inEngine += std::chrono::steady_clock::now() - start;
        renderer.endPass();
    }
    state.counters["draw_calls"] = renderer.drawCalls();
    state.counters["engine_ms"] = benchmark::Counter(inEngine.count(), benchmark::Counter::kAvgIterations);
    director().shutDown();
}
BENCHMARK(twoThousandMovingSprites)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.2);

/// The aim: `game_seconds` of 100 a second or more.
void threeHundredNodesWithoutDrawing(benchmark::State& state) {
    runBusyScene(300, 9);
    for (auto _ : state) director().step();
    state.counters["game_seconds"] = benchmark::Counter(kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate);
    director().shutDown();
}
BENCHMARK(threeHundredNodesWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
